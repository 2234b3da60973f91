#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qel {

class Bitmap;
class DisplayObject;
class Image;
class Sprite;

/// A kind of display object: calling it makes one.
using DisplayClass = std::function<std::shared_ptr<DisplayObject>()>;

/// A decoded picture, to be had as pixels, as an image, or as a movie that holds that image. The display
/// objects are made when first asked for. After `unload` all three are null.
class LoadedAsset {
public:
    explicit LoadedAsset(std::shared_ptr<Bitmap> bitmapData) : _bitmapData(std::move(bitmapData)) {}

    const std::shared_ptr<Bitmap>& bitmapData() const { return _bitmapData; }
    const std::shared_ptr<Image>& bitmap();
    const std::shared_ptr<Sprite>& movie();

    void unload();

private:
    std::shared_ptr<Bitmap> _bitmapData;
    std::shared_ptr<Image> _bitmap;
    std::shared_ptr<Sprite> _movie;
};

/// From names to asset ids.
using AssetRequests = std::map<std::string, std::string>;

/// From the same names to what was loaded: null for a missing asset.
using LoadedAssets = std::map<std::string, std::shared_ptr<LoadedAsset>>;

using AssetCallback = std::function<void(std::shared_ptr<LoadedAsset> asset, const std::string& name)>;
using AssetListCallback = std::function<void(LoadedAssets assets)>;

} // namespace qel
