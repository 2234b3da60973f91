#pragma once

#include "platform/serial/AmfBinding.h"
#include "platform/serial/AmfHeap.h"
#include "platform/serial/AmfInput.h"
#include "platform/serial/AmfValue.h"

#include <deque>
#include <forward_list>
#include <functional>
#include <unordered_map>

namespace qel::amf {

/// Reads one AMF 3 value straight into its destination, with no tree in between. Every fault is an
/// `Error`, after which the reader is spent.
///
/// The object table holds positions only. A reference to something that is kept by value is followed by
/// reading its bytes again; records held by pointer, and dynamic values, are made once and shared.
/// Second readings and allocations are paid from an allowance in proportion to the input, so a small
/// file cannot unfold into a huge one.
class Reader {
public:
    /// Where the items of a list go, in whichever form it is stored.
    class List {
    public:
        virtual void resize(std::size_t count) = 0;
        virtual void readItem(std::size_t index) = 0;
        virtual void setNumber(std::size_t index, double number) = 0;

    protected:
        ~List() = default;
    };

    /// `heap` takes the records that are held by plain pointer.
    explicit Reader(ByteView bytes, Heap* heap = nullptr);

    /// Passes over the next value if it is null or undefined, and says whether it was.
    bool takeNull() {
        if (_input.peekMarker() > Marker::Null)
            return false;
        _input.takeMarker();
        return true;
    }

    bool readFlag();
    double readNumber();
    std::string readString();
    Bytes readBytes();
    Value readValue();
    void readList(List& list, std::size_t itemSize);

    /// Calls `readEntry` to read each key and its value.
    void readDictionary(const std::function<void()>& readEntry, std::size_t entrySize);

    void readRecord(const Binding& binding, void* record);

    /// A record with shared owners. One that is inside itself is refused: it would never be freed.
    std::shared_ptr<void> readSharedRecord(const Binding& binding);

    /// A record that the heap owns. These may form cycles.
    void* readHeapRecord(const Binding& binding);

    void skip();

    /// Throws, adding the place in the input.
    [[noreturn]] void fail(std::string_view fault) const { _input.fail(fault); }

private:
    /// A composite being read.
    struct Opened {
        Marker marker;
        /// The header without its lowest bit: a length, or an object's flags.
        std::uint32_t header;
        /// Where the composite is stored: its identity.
        std::size_t start;
        /// Where reading goes on when a reference led here, else 0.
        std::size_t resume;
    };

    struct Traits {
        std::size_t start;
        std::string_view alias;
        bool dynamic;
        std::vector<std::string_view> names;
        /// For each type it has been read as, the member that takes each stored value, or null.
        std::forward_list<std::pair<const Binding*, std::vector<const Member*>>> plans;
    };

    /// A composite that has been made once and is handed out again.
    struct Instance {
        std::shared_ptr<void> object;
        /// Null for a dynamic value.
        const Binding* binding = nullptr;
        bool complete = false;
        int height = 0;
    };

    std::string_view takeText();
    Traits& takeTraits(std::uint32_t header);

    [[noreturn]] void failExpecting(std::string_view expected) const;
    [[noreturn]] void failAtClass(std::string_view alias, std::string_view fault) const;
    std::string copy(std::string_view text);
    void spend(std::size_t amount);
    std::size_t checkedCount(std::size_t count, std::size_t itemSize);

    Opened open(std::string_view expected);
    void close(const Opened& opened);
    void descend();
    void enterInTable(std::size_t start);
    void closeUnread(const Opened& opened);
    void skipBody(const Opened& opened);
    void skipPairs();

    void readArrayBody(std::size_t dense, List& list, std::size_t itemSize);
    void readRecordBody(const Opened& opened, const Binding& binding, void* record);
    const std::vector<const Member*>& plan(Traits& traits, const Binding& binding);
    void readMember(const Member* member, void* record);
    Instance& readInstance(const Binding& binding);

    Value readComposite();
    void readCompositeBody(const Opened& opened, Composite& composite);
    void readValues(std::size_t count, std::vector<Value>& values);
    void readPairs(Members& members);
    void readObject(std::uint32_t header, Object& object);
    template <class Number>
    void readNumbers(const Opened& opened, NumberVector<Number>& vector);

    Input _input;
    Heap* _heap;
    std::size_t _allowance;
    int _depth = 0;
    /// The longest chain of owners below the dynamic value being read.
    int _height = 0;

    // Each table is in order of position, which is how a second reading knows not to add to it.
    std::vector<std::string_view> _strings;
    std::deque<Traits> _traits;
    std::vector<std::size_t> _objects;
    std::unordered_map<std::size_t, Instance> _instances;
};

} // namespace qel::amf
