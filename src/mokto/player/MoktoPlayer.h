#pragma once

#include "mokto/data/MoktoClip.h"
#include "mokto/player/state/MoktoPlayerButtonState.h"
#include "mokto/player/state/MoktoPlayerImageState.h"
#include "mokto/player/state/MoktoPlayerTimelineState.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <unordered_map>

namespace qel {

/// Plays one clip into a sprite of its own. `MoktoPlayerController` steps it for as long as it lives;
/// its owner drives its instances and calls `render`. All players belong to one thread.
///
/// An instance is addressed by its dotted path ("" is the root) or, faster, by its path ID. It is there
/// only while the frames being shown place it, and its settings go when it leaves. An operation on an
/// instance that is not there does nothing.
class MoktoPlayer final {
public:
    static constexpr int LOOPING_LOOP = MoktoPlayerTimelineState::LOOPING_LOOP;
    static constexpr int LOOPING_RESET = MoktoPlayerTimelineState::LOOPING_RESET;
    static constexpr int LOOPING_NONE = MoktoPlayerTimelineState::LOOPING_NONE;

    using Path = std::string_view;
    using FrameListener = MoktoPlayerTimelineState::FrameListener;
    using CompleteListener = MoktoPlayerTimelineState::CompleteListener;
    using TouchListener = MoktoPlayerButtonState::TouchListener;

    /// While false, time does not pass; gotos and `render` still work.
    bool enabled = true;
    /// Whether an instance starts again at frame 1 when it comes to show another timeline.
    bool resetTimelineOnSwitch = true;
    bool onlyRenderWhenDirty = true;
    /// Whether a goto to the frame or label that an instance is at does nothing.
    bool checkForChangeOnGoto = true;
    /// Asks that each quad keep a matrix of its own. An `Image` always does, so false draws the same.
    bool useGpuCachedMatrix = true;

    const int maxImages;
    /// Holds the quads. The owner puts it in a layer and takes it out again.
    const std::shared_ptr<Sprite> graphic = std::make_shared<Sprite>();
    /// After `enableTouch`: the path of the image or button that was touched.
    Signal<const std::string&, const Touch&> onTouch;

    /// Draws with the list `prefix` of the loaded atlas `textureName`. With no name, or an unknown one, it
    /// draws nothing until it is given a list.
    explicit MoktoPlayer(std::shared_ptr<const MoktoClip> clip, std::string_view textureName = {},
                         std::string_view prefix = "i");
    ~MoktoPlayer();
    MoktoPlayer(const MoktoPlayer&) = delete;
    MoktoPlayer& operator=(const MoktoPlayer&) = delete;

    /// Ends the player ahead of its destructor. `graphic` keeps its last picture.
    void destroy();

    const std::shared_ptr<const MoktoClip>& moktoClip() const { return _moktoClip; }

    /// Makes new quads for the list, or none for a null one; with `replace` the quads stay and take the
    /// new textures. A list too short for the clip is an `Error`.
    void setTextureList(std::shared_ptr<const TextureList> textureList, bool replace = false);

    /// Advances each playing timeline by at most one frame, calling its listeners. In milliseconds.
    void update(double timeStep);

    /// Lays the quads out, if a redraw is due. Changes count until the next `update`.
    void render();

    /// 0 for a path that the clip lacks. IDs belong to the clip, so they can be kept.
    int getPathID(Path path) const;

    /// The referencable children in the current frame of a timeline, each without the leading `path`.
    std::vector<std::string> getChildrenNames(Path path = "") const;

    void stopAll();
    void enableTouch();
    void disableTouch();

    void playByID(int pathID);
    void stopByID(int pathID);

    /// A goto always starts or stops the timeline. It answers whether it also acted, which it does unless
    /// the instance is on that frame, or its last label goto named that label. A frame beyond the last
    /// means the last; a label that the timeline lacks means frame 0, which shows nothing.
    bool gotoAndPlayByID(int frame, int pathID, bool force = false);
    bool gotoAndStopByID(int frame, int pathID, bool force = false);
    bool gotoAndPlayLabelByID(std::string_view label, int pathID, bool force = false);
    bool gotoAndStopLabelByID(std::string_view label, int pathID, bool force = false);

    /// -1 when there is no such timeline.
    int getCurrentFrameByID(int pathID) const;
    /// The length of the timeline that the instance shows now; 0 when there is no such timeline.
    int getTotalFramesByID(int pathID) const;
    /// The label of the last label goto: none before the first, and "" when there is no such timeline.
    std::optional<std::string_view> getCurrentFrameLabelByID(int pathID) const;
    bool hasFrameLabelByID(std::string_view label, int pathID) const;

    /// Called once, with the path, when playback (never a goto) reaches the frame. Replaces that frame's.
    void addFrameListenerByID(FrameListener listener, int frame, int pathID);
    /// Called each time playback passes the last frame.
    void setCompleteListenerByID(CompleteListener listener, int pathID);
    void setFramerateByID(int framerate, int pathID);
    void setLoopingByID(int loopingType, int pathID);

    bool containsByID(int pathID) const { return getStateByID(pathID) != nullptr; }
    MoktoPlayerAbstractState* getStateByID(int pathID) const;
    /// Where the last render placed the instance in the player's space, before its own transform; or null.
    const Matrix* getStateMatrixByID(int pathID) const;

    /// The matrix is shared, so a change made before the next render is drawn. A timeline's transform works
    /// in its own space; an image's or a button's, in the player's.
    void setTransformByID(std::shared_ptr<const Matrix> transform, int pathID);
    std::shared_ptr<const Matrix> getTransformByID(int pathID) const;
    /// Pins an image to a point of the player's space.
    void setOverridePositionByID(std::shared_ptr<const Point> position, int pathID);
    std::shared_ptr<const Point> getOverridePositionByID(int pathID) const;
    /// A hidden timeline keeps playing.
    void setVisibleByID(bool visible, int pathID);
    void setButtonTouchListenerByID(TouchListener listener, int pathID);

    /// The quad that last drew the image; null if none ever has.
    std::shared_ptr<Image> getImageByID(int pathID) const;

    // The same operations by path.
    void play(Path path = "") { playByID(resolve(path)); }
    void stop(Path path = "") { stopByID(resolve(path)); }
    bool gotoAndPlay(int frame, Path path = "", bool force = false) {
        return gotoAndPlayByID(frame, resolve(path), force);
    }
    bool gotoAndStop(int frame, Path path = "", bool force = false) {
        return gotoAndStopByID(frame, resolve(path), force);
    }
    bool gotoAndPlayLabel(std::string_view label, Path path = "", bool force = false) {
        return gotoAndPlayLabelByID(label, resolve(path), force);
    }
    bool gotoAndStopLabel(std::string_view label, Path path = "", bool force = false) {
        return gotoAndStopLabelByID(label, resolve(path), force);
    }
    int getCurrentFrame(Path path = "") const { return getCurrentFrameByID(resolve(path)); }
    int getTotalFrames(Path path = "") const { return getTotalFramesByID(resolve(path)); }
    std::optional<std::string_view> getCurrentFrameLabel(Path path = "") const {
        return getCurrentFrameLabelByID(resolve(path));
    }
    bool hasFrameLabel(std::string_view label, Path path = "") const {
        return hasFrameLabelByID(label, resolve(path));
    }
    void addFrameListener(FrameListener listener, int frame, Path path = "") {
        addFrameListenerByID(std::move(listener), frame, resolve(path));
    }
    void setCompleteListener(CompleteListener listener, Path path = "") {
        setCompleteListenerByID(std::move(listener), resolve(path));
    }
    void setFramerate(int framerate, Path path = "") { setFramerateByID(framerate, resolve(path)); }
    void setLooping(int loopingType, Path path = "") { setLoopingByID(loopingType, resolve(path)); }
    bool contains(Path path) const { return containsByID(find(path)); }
    MoktoPlayerAbstractState* getState(Path path = "") const { return getStateByID(resolve(path)); }
    const Matrix* getStateMatrix(Path path) const { return getStateMatrixByID(resolve(path)); }
    void setTransform(std::shared_ptr<const Matrix> transform, Path path = "") {
        setTransformByID(std::move(transform), resolve(path));
    }
    std::shared_ptr<const Matrix> getTransform(Path path = "") const {
        return getTransformByID(resolve(path));
    }
    void setOverridePosition(std::shared_ptr<const Point> position, Path path = "") {
        setOverridePositionByID(std::move(position), resolve(path));
    }
    std::shared_ptr<const Point> getOverridePosition(Path path = "") const {
        return getOverridePositionByID(resolve(path));
    }
    void setVisible(bool visible, Path path = "") { setVisibleByID(visible, resolve(path)); }
    void setButtonTouchListener(TouchListener listener, Path path = "") {
        setButtonTouchListenerByID(std::move(listener), resolve(path));
    }
    std::shared_ptr<Image> getImage(Path path) const { return getImageByID(resolve(path)); }

private:
    friend class MoktoPlayerController;

    using State = MoktoPlayerAbstractState;
    using TimelineState = MoktoPlayerTimelineState;
    using ImageState = MoktoPlayerImageState;
    using ButtonState = MoktoPlayerButtonState;

    static constexpr int NO_PATH = -1;

    /// One of the player's quads, and what it drew last.
    struct Slot {
        std::shared_ptr<Image> image;
        int imageID;
        int imagePathID = NO_PATH;
        int buttonPathID = NO_PATH;
    };

    /// `NO_PATH` for a path that the clip lacks; `resolve` also tells the observer.
    int find(Path path) const;
    int resolve(Path path) const;

    template <class Kind>
    Kind* stateAt(int pathID) const {
        return stateAs<Kind>(getStateByID(pathID));
    }
    const MoktoTimeline& recordOf(const TimelineState& state) const {
        return _moktoClip->timelineLibrary[state.libraryID];
    }
    std::span<const MoktoLayer> layersOf(const TimelineState& state) const;

    bool gotoFrame(int frame, int pathID, bool playing, bool force);
    bool gotoLabel(std::string_view label, int pathID, bool playing, bool force);
    void showFrame(TimelineState& state, int frame);
    void handleTouch(const Touch& touch);

    bool callListeners(TimelineState& state, bool completed);
    void updateMoktoDisplayList(bool trim);
    void updateTimelineState(int timelineID, int pathID, bool referencable);
    template <class Kind>
    Kind& addState(State*& entry, Kind*& list, int libraryID, int pathID);
    template <class Kind>
    void sweep(Kind*& list);

    void showTexture(Slot& slot, int imageID);
    void renderTimeline(TimelineState* state, const Matrix& transform);
    Slot* renderImage(const MoktoLayer& layer, Matrix transform, bool referencable);
    void renderButton(const MoktoLayer& layer, Matrix transform);

    std::shared_ptr<const MoktoClip> _moktoClip;
    std::unordered_map<std::string_view, int> _pathIDLookup;

    /// The live states: by path ID, by the key of a timeline that has no path, and in lists, newest first.
    std::vector<State*> _moktoDisplayList;
    std::unordered_map<int, State*> _moktoDisplayListNonRef;
    TimelineState* _timelineStatesList = nullptr;
    ImageState* _imageStatesList = nullptr;
    ButtonState* _buttonStatesList = nullptr;

    std::shared_ptr<const TextureList> _textureList;
    std::vector<Slot> _images;
    std::size_t _currentImage = 0;
    /// By path ID.
    std::vector<std::shared_ptr<Image>> _imageLookup;
    bool _isDisplayListDirty = false;
    bool _doneFirstRender = false;

    Connection _touchHandler;
    /// Outlives the player, so that `update` can tell when a listener has ended it.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
    MoktoPlayer* _nextPlayer = nullptr;
    MoktoPlayer* _prevPlayer = nullptr;
};

} // namespace qel
