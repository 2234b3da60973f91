/*
 * Checks the AMF3 reader and writer against bytes written out by hand, through round trips, and
 * with input that is malformed, damaged or made to grow. The types at the top stand for the ways a
 * C++ class can hold data: plain members, raw and shared pointers, and a property behind a setter.
 * Their amf::Record specialisations give the class name and the members to store, and the fixture
 * registers them before each test. Values go through encode() and decode(), either typed or as a
 * generic Value, and faults are matched by a part of their message.
 */
#include "platform/serial/Amf.h"

#include "support/FailsWith.h"

#include <random>
#include <sstream>

namespace qel {
namespace {

struct P {
    // Not zero, so that a record without x shows whether the default was kept.
    int x = 7;
    bool operator==(const P&) const = default;
};

struct Ring {
    std::string name;
    // Raw pointers own nothing, so a ring may close on itself. The objects read for them belong to
    // the Heap given to decode().
    Ring* next = nullptr;
    std::vector<Ring*> all;
};

struct Owner {
    // Shared ownership cannot free a cycle, so an Owner that holds itself has to be refused.
    std::shared_ptr<Owner> child;
};

class Dial {
public:
    double level() const { return _level; }
    // The limit shows that reading goes through the setter: a stored 120 arrives as 100.
    void setLevel(double level) { _level = std::min(level, 100.0); }
    std::vector<int> counts;
    std::vector<std::vector<bool>> flags;
    std::optional<P> p;
    std::map<std::string, SharedBytes> files;

private:
    double _level = 1;
};

} // namespace

// A specialisation must stand in a namespace that encloses its template, so the unnamed namespace
// closes before these and opens again after them.
template <>
struct amf::Record<P> {
    static constexpr std::string_view alias = "P";
    static constexpr std::array members{member<&P::x>("x")};
};

template <>
struct amf::Record<Ring> {
    static constexpr std::string_view alias = "Ring";
    static constexpr std::array members{member<&Ring::name>("name"), member<&Ring::next>("next"),
                                        member<&Ring::all>("all")};
};

template <>
struct amf::Record<Owner> {
    static constexpr std::string_view alias = "O";
    static constexpr std::array members{member<&Owner::child>("c")};
};

template <>
struct amf::Record<Dial> {
    static constexpr std::string_view alias = "Dial";
    static constexpr std::array members{property<&Dial::level, &Dial::setLevel>("level"),
                                        member<&Dial::counts>("counts"), member<&Dial::flags>("flags"),
                                        member<&Dial::p>("p"), member<&Dial::files>("files")};
};

namespace {

using namespace amf;
using test::failsWith;
using testing::ElementsAre;

// Reads hex numbers parted by spaces up to the end or the first thing that is not one. Empty text
// gives no bytes.
Bytes hex(const std::string& text) {
    std::istringstream digits(text);
    Bytes bytes;
    for (int byte; digits >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

// An array of three. The first P spells out its class and has x = 1, the second refers to that
// class with 01 and has x = 2, and 0A 02 refers to object 1, the first P, as the array itself is
// object 0.
const Bytes twoPsAndTheFirstAgain = hex("09 07 01 0A 13 03 50 03 78 04 01 0A 01 04 02 0A 02");

class Amf : public testing::Test {
    void SetUp() override { registerClass<P, Ring, Owner, Dial>(); }
};

TEST_F(Amf, NumbersTakeTheirPublishedForms) {
    // Integers have 29 bits, in bytes of 7 bits but for a fourth, which has 8. So 128 is 81 00,
    // and 2^28, one more than the largest, has to be a double.
    const std::pair<double, const char*> cases[] = {{127, "04 7F"},
                                                    {128, "04 81 00"},
                                                    {16384, "04 81 80 00"},
                                                    {2097151, "04 FF FF 7F"},
                                                    {2097152, "04 80 C0 80 00"},
                                                    {-1, "04 FF FF FF FF"},
                                                    {-268435456, "04 C0 80 80 00"},
                                                    {268435456, "05 41 B0 00 00 00 00 00 00"},
                                                    {1.5, "05 3F F8 00 00 00 00 00 00"},
                                                    {-0.0, "05 80 00 00 00 00 00 00 00"}};
    for (const auto& [number, bytes] : cases) {
        // Only the bytes tell -0.0 from 0, since the two compare equal once decoded.
        EXPECT_EQ(encode(number), hex(bytes)) << number;
        EXPECT_EQ(decode<double>(hex(bytes)), number);
    }
}

TEST_F(Amf, EveryKindOfValueComesBackByteForByte) {
    // The form counts as well as the value: a 1 stored as a double, 05 3F F0 and so on, must not
    // come back as the integer 04 01.
    for (const char* text :
         {"00", "01", "02", "03", "06 01", "05 3F F0 00 00 00 00 00 00", "07 03 61", "0B 03 61",
          "08 01 3F F8 00 00 00 00 00 00", "09 05 01 06 05 61 62 06 00", "09 03 03 6B 03 01 02",
          "0A 0B 01 03 6B 04 01 01", "09 07 01 0A 13 03 50 03 78 04 01 0A 01 04 02 0A 02", "0C 05 01 02",
          "0D 03 01 FF FF FF FE", "0E 03 00 FF FF FF FE", "0F 03 00 3F F8 00 00 00 00 00 00",
          "10 05 00 03 2A 0C 01 0C 02", "11 03 01 09 01 01 09 02"}) {
        EXPECT_EQ(encode(decode(hex(text))), hex(text)) << text;

        // As an unknown member it is passed over exactly: the one after it is still found.
        const Value record = Object{"M", {{"unknown", decode(hex(text))}, {"tx", 9}}};
        EXPECT_EQ(decode<Matrix>(encode(record)).tx, 9) << text;
    }
}

TEST_F(Amf, AReferenceIsSharedByPointersAndCopiedByValues) {
    const auto shared = decode<std::vector<std::shared_ptr<P>>>(twoPsAndTheFirstAgain);
    EXPECT_EQ(shared[0], shared[2]);
    EXPECT_EQ(shared[1]->x, 2);
    EXPECT_THAT(decode<std::vector<P>>(twoPsAndTheFirstAgain), ElementsAre(P{1}, P{2}, P{1}));
    // Written as a typed vector, whose type name P is the first string. The class of the first
    // object therefore names itself with 00, a reference to that string.
    EXPECT_EQ(encode(shared), hex("10 07 00 03 50 0A 13 00 03 78 04 01 0A 01 04 02 0A 02"));
}

TEST_F(Amf, ReadingAValueAgainLeavesTheTablesAsTheyWere) {
    // Read by value, the second mention of an array is read again from its bytes. If that entered
    // "a" and "b" into the string table again, "c" would be string 4 instead of 2, and the
    // reference that stands for the second "c" would give "a".
    const Value first = Array{{"a", "b"}}, second = Array{{"c", "c"}};
    using Lists = std::vector<std::vector<std::string>>;
    EXPECT_EQ(decode<Lists>(encode(Value(Array{{first, first, second, second}}))),
              (Lists{{"a", "b"}, {"a", "b"}, {"c", "c"}, {"c", "c"}}));
}

TEST_F(Amf, CyclesAreKeptAndStillFreed) {
    Ring a{"a"}, b{"b", &a};
    a.next = &b;
    a.all = {&b, nullptr, &a};
    // Owns what is read through raw pointers, so it must outlive them.
    Heap heap;
    const Ring* read = decode<Ring*>(encode(&a), &heap);
    EXPECT_EQ(read->next->name, "b");
    EXPECT_EQ(read->next->next, read);
    EXPECT_THAT(read->all, ElementsAre(read->next, nullptr, read));

    Value value = decode(encode(&a));
    EXPECT_EQ(encode(value), encode(&a));
    // A reference that does not keep the value alive. It turns null once the value is let go,
    // which shows that the ring inside did not hold on to itself.
    const Value watcher = value.backReference();
    value = nullptr;
    EXPECT_TRUE(watcher.isNull());
}

TEST_F(Amf, RecordsTakeWhatOtherWritersMayChoose) {
    // Used twice below, first in a member that Dial does not have. The second use is stored as a
    // reference, so a value that is passed over must still be there to refer to.
    const Value p = Object{"P", {{"x", 3.0}}};
    const Value stored =
        Object{"Dial",
               {{"unknown", p}, {"p", p}, {"counts", NumberVector<double>{{4, 5}}}, {"files", Undefined{}}},
               {{"level", 120}, {"flags", Array{{nullptr}, {{"2", Array{{}, {{"1", true}, {"name", 1}}}}}}}}};
    const auto dial = decode<Dial>(encode(stored));
    EXPECT_EQ(dial.level(), 100);
    EXPECT_EQ(dial.p, P{3});
    EXPECT_THAT(dial.counts, ElementsAre(4, 5));
    // Null reads as an empty list, index 1 was never given and is empty too, and the key "2"
    // places the third. In that one "1" fills index 1, index 0 becomes false, and "name" is no
    // index and is left out.
    EXPECT_EQ(dial.flags, (std::vector<std::vector<bool>>{{}, {}, {false, true}}));
    EXPECT_EQ(decode<P>(encode(Value(Object{"P"}))), P{7});
}

TEST_F(Amf, MalformedInputIsRefusedWithItsFault) {
    const std::pair<const char*, const char*> cases[] = {{"", "ends too soon"},
                                                         {"12", "expected a value"},
                                                         {"06 02", "string that is not there"},
                                                         {"0A 00", "object that is not there"},
                                                         {"0A 01", "class that is not there"},
                                                         {"0A 07 03 58", "\"X\" is externalizable"},
                                                         {"09 FF FF FF FF 01", "ends too soon"},
                                                         {"0F FF FF FF FF 00", "ends too soon"},
                                                         {"0A FF FF FF F3 01", "ends too soon"}};
    for (const auto& [bytes, fault] : cases)
        EXPECT_THAT([input = hex(bytes)] { decode(input); }, failsWith(fault)) << bytes;

    EXPECT_THAT([] { decode<P>(encode(Value(Object{"Q"}))); },
                failsWith("\"Q\" stands where P was expected"));
    EXPECT_THAT(([] {
                    decode<P>(encode(Value(Object{"P", {{"x", "1"}}})));
                }),
                failsWith("\"x\": expected a number"));
    // A fraction, a number past the 2147483647 that an int can hold, and one that is no number.
    for (const double notAnInt : {0.5, 3e9, std::nan("")})
        EXPECT_THAT([=] { decode<int>(encode(notAnInt)); }, failsWith("whole number"));
    // Member c refers to object 0, the very object being read.
    EXPECT_THAT([] { decode<std::shared_ptr<Owner>>(hex("0A 13 03 4F 03 63 0A 00")); },
                failsWith("cannot contain itself"));
}

TEST_F(Amf, SmallInputCannotUnfoldIntoHugeOrDeepData) {
    // Each level is a hundred references to the one below.
    Value bomb = 1;
    for (int level = 0; level < 5; ++level)
        bomb = Array{std::vector<Value>(100, bomb)};
    using Plane = std::vector<std::vector<int>>;
    // Five levels of a hundred make 10^10 numbers when each reference becomes a copy. As a generic
    // Value, below, the references stay shared and it is read without trouble.
    EXPECT_THAT([&] { decode<std::vector<std::vector<std::vector<Plane>>>>(encode(bomb)); },
                failsWith("proportion"));
    EXPECT_EQ(encode(decode(encode(bomb))), encode(bomb));

    // The string is stored once and then referred to, so little more than 20000 bytes would unfold
    // into 40 million characters.
    EXPECT_THAT([] { decode(encode(std::vector<std::string>(2000, std::string(20000, 'x')))); },
                failsWith("proportion"));
    EXPECT_THAT(
        [] {
            // A single key that would need a list of four billion elements.
            decode<std::vector<int>>(encode(Value(Array{{}, {{"4000000000", 1}}})));
        },
        failsWith("proportion"));

    Bytes nested;
    for (int level = 0; level < 100000; ++level)
        nested.insert(nested.end(), {0x09, 0x03, 0x01});
    EXPECT_THAT([&] { decode(nested); }, failsWith("too deeply"));

    // Stored side by side, yet each owns the one before.
    Array chain{{Array{}}};
    // Each new array holds a reference to the one before it, so the bytes nest only a few levels
    // while the chain of owners grows past maxDepth.
    for (int link = 0; link < maxDepth; ++link)
        chain.dense.push_back(Array{{chain.dense.back()}});
    EXPECT_THAT([&] { decode(encode(Value(chain))); }, failsWith("too deeply"));
}

TEST_F(Amf, DamagedInputIsReadOrRefusedAndNothingWorse) {
    Dial dial;
    dial.counts = {1, 300, -5};
    dial.flags = {{true}, {}};
    dial.p = P{2};
    dial.files["a"] = std::make_shared<Bytes>(Bytes{1, 2});
    const Bytes whole = encode(dial);
    EXPECT_EQ(encode(decode<Dial>(whole)), whole);

    // No shorter beginning of the data may pass for the whole of it.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(decode<Dial>(ByteView(whole).first(size)), Error) << size;

    std::mt19937 random(1);
    // The seed is fixed, so a failing round can be repeated. Odd rounds write any byte, even ones
    // 0 to 17, the range of the type markers, which gets damaged data further into the reader.
    for (int round = 0; round < 5000; ++round) {
        Bytes damaged = whole;
        for (int change = 0; change < 2; ++change)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random() % (round % 2 ? 256 : 18));
        try {
            decode(damaged);
            decode<Dial>(damaged);
        } catch (const Error& error) {
            ASSERT_THAT(error.what(), testing::HasSubstr("at byte"));
        }
    }
}

} // namespace
} // namespace qel
