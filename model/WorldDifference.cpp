// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WorldDifference.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/World.h"
#include "model/WorldParts.h"
#include "model/WorldSnapshot.h"

namespace {

// Equal bytes fewer than this between two changed runs join them: a run's
// bookkeeping costs about as much.
constexpr std::size_t kJoinGap = 16;
// Blocks compared whole before they are looked into byte by byte.
constexpr std::size_t kBlock = 64;

// The fields of a part whose struct has padding between them, each a part of
// its own: no step changes the padding and no difference may see it.
template <typename L, typename F>
requires std::is_same_v<std::remove_const_t<L>, LessonWorld>
void ForEachField(L& a, L& b, F&& field)
{
    // A number must name the same field when a difference is built and when it is put back. A
    // lesson field without a line here would be neither recorded nor restored.
    field(0, a.wind, b.wind);
    field(1, a.slip, b.slip);
    field(2, a.cliffReward, b.cliffReward);
    field(3, a.holeReward, b.holeReward);
    field(4, a.rewardValue, b.rewardValue);
    field(5, a.lastRewardValue, b.lastRewardValue);
    field(6, a.moves, b.moves);
    field(7, a.windNoise, b.windNoise);
    field(8, a.changeCount, b.changeCount);
    field(9, a.changes, b.changes);
    field(10, a.game, b.game);
    field(11, a.randomStarts, b.randomStarts);
}

template <typename T, typename F>
requires std::is_same_v<std::remove_const_t<T>, Terrain>
void ForEachField(T& a, T& b, F&& field)
{
    field(0, a.XSize, b.XSize);
    field(1, a.YSize, b.YSize);
    field(2, a.Cells, b.Cells);
    field(3, a.CellSize, b.CellSize);
}

template <typename E, typename F>
requires std::is_same_v<std::remove_const_t<E>, RecordExtras>
void ForEachField(E& a, E& b, F&& field)
{
    field(0, a.Align1, b.Align1);
    field(1, a.StoredMouseTable, b.StoredMouseTable);
    field(2, a.StoredCatTable, b.StoredCatTable);
    field(3, a.Align2, b.Align2);
}

// RecordExtras is left out because it reaches the callers wrapped in SharedExtras, which has a
// branch of its own.
template <typename T>
constexpr bool kHasFields = std::is_same_v<T, LessonWorld> || std::is_same_v<T, Terrain>;

// A field's part number: after the world's own parts, which are fewer than
// kFieldParts; sixteen numbers for each part's fields.
constexpr int kFieldParts = 1024;
// Part 10, field 3 becomes 1024 + 160 + 3 = 1187. A field number of 16 would land on field 0 of
// the next part.
std::uint16_t FieldPart(int part, int field) { return std::uint16_t(kFieldParts + part * 16 + field); }
// Whether the run's part number is one of the fields of part 'part'.
bool IsFieldOf(std::uint16_t runPart, int part)
{
    // The division drops the field number: 1187 - 1024 = 163, and 163 / 16 = 10.
    return runPart >= kFieldParts && (runPart - kFieldParts) / 16 == part;
}

template <typename T>
const std::uint8_t* BytesOf(const T& value)
{
    // Only a trivially copyable type can be rebuilt from its copied bytes; a type that owns memory
    // stops the build here.
    static_assert(std::is_trivially_copyable_v<T>);
    return reinterpret_cast<const std::uint8_t*>(&value);
}

template <typename T>
std::uint8_t* BytesOf(T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return reinterpret_cast<std::uint8_t*>(&value);
}

} // namespace

// Chooses at compile time, by the part's type, how its change is recorded. It stands outside the
// unnamed namespace because WorldDifference names it as a friend; inside, it would be another type
// without access to the private lists.
struct DifferenceBuilder {
    WorldDifference& difference;

    template <typename T>
    void operator()(int part, const T& before, const T& after)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            if (before != after)
                difference.texts_.push_back({std::uint16_t(part), before, after});
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
            // Lists of equal length are compared as bytes, so only the changed stretches are kept.
            // Runs cannot change a list's length, hence the whole copies above. Two empty lists
            // are skipped before their data pointers, which may be null, are used.
            if (before.size() != after.size())
                difference.lists_.push_back({std::uint16_t(part), before, after});
            else if (!before.empty())
                difference.AddRuns(std::uint16_t(part), reinterpret_cast<const std::uint8_t*>(before.data()),
                                   reinterpret_cast<const std::uint8_t*>(after.data()), before.size() * sizeof(double));
        } else if constexpr (std::is_same_v<T, SharedExtras>) {
            // Shared extras are the same bytes without a look.
            if (!before.SameAs(after))
                ForEachField(*before, *after, [&](int field, const auto& b, const auto& a) {
                    difference.AddRuns(FieldPart(part, field), BytesOf(b), BytesOf(a), sizeof(b));
                });
        } else if constexpr (kHasFields<T>) {
            ForEachField(before, after, [&](int field, const auto& b, const auto& a) {
                // b refers to the field itself, so for an array such as Terrain's Cells sizeof
                // gives the whole array. Offsets count from the field's start, as Put expects.
                difference.AddRuns(FieldPart(part, field), BytesOf(b), BytesOf(a), sizeof(b));
            });
        } else {
            // Compares the part's whole size, any padding included, so a part with padding needs
            // fields of its own.
            difference.AddRuns(std::uint16_t(part), BytesOf(before), BytesOf(after), sizeof(T));
        }
    }
};

void WorldDifference::AddRuns(std::uint16_t part, const std::uint8_t* before, const std::uint8_t* after,
                              std::size_t size)
{
    std::size_t k = 0;
    // Runs before this index belong to other parts or fields and count their offsets from another
    // start, so they must not be extended.
    const std::size_t firstRun = runs_.size();
    auto extendOrStart = [&](std::size_t at, std::size_t end) {
        if (runs_.size() > firstRun) {
            Run& last = runs_.back();
            // Runs arrive in ascending order, so the unsigned gap cannot fall below zero. With a
            // run over bytes 10 and 11 and a change at 20, the gap is 20 - 12 = 8, and the run
            // grows to bytes 10..20, length 11. The equal bytes taken in are harmless: both sides
            // hold the same.
            if (at - (last.offset + last.length) < kJoinGap) {
                last.length = std::uint32_t(end - last.offset);
                return;
            }
        }
        runs_.push_back({part, std::uint32_t(at), std::uint32_t(end - at), 0});
    };
    while (k < size) {
        const std::size_t block = std::min(kBlock, size - k);
        if (std::memcmp(before + k, after + k, block) == 0) {
            k += block;
            continue;
        }
        for (std::size_t end = k + block; k < end; ++k) {
            if (before[k] == after[k])
                continue;
            // A run is cut at its block's end and joined again by the next block. If bytes 60..69
            // differ, the first block gives 60..63, the second 64..69 with a gap of 0, and one run
            // of length 10 results.
            std::size_t runEnd = k + 1;
            while (runEnd < end && before[runEnd] != after[runEnd])
                ++runEnd;
            extendOrStart(k, runEnd);
            // The loop's own ++k then goes on at runEnd.
            k = runEnd - 1;
        }
    }
    // The bytes of the runs found, old then new, each run's together.
    for (std::size_t r = firstRun; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        // Bytes are copied only now because joining may still have changed a run's length. A first
        // run of 3 bytes has its old bytes at 0..2 and its new ones at 3..5; the next run's data
        // is 6.
        run.data = std::uint32_t(bytes_.size());
        bytes_.insert(bytes_.end(), before + run.offset, before + run.offset + run.length);
        bytes_.insert(bytes_.end(), after + run.offset, after + run.offset + run.length);
    }
}

template <typename From, typename To>
WorldDifference WorldDifference::Of(const From& from, const To& to)
{
    WorldDifference difference;
    DifferenceBuilder build{difference};
    ForEachWorldPart(from, to, [&](int part, const auto& b, const auto& a) { build(part, b, a); });
    // A finished difference no longer grows, so spare capacity, which Bytes counts, can be given
    // back.
    difference.bytes_.shrink_to_fit();
    difference.runs_.shrink_to_fit();
    return difference;
}

WorldDifference WorldDifference::Between(const WorldSnapshot& from, const World& to) { return Of(from, to); }

WorldDifference WorldDifference::Between(const World& from, const WorldSnapshot& to) { return Of(from, to); }

// Writes one side's bytes over a target that must hold the other side: bytes outside the runs stay
// as they are, so a different target would end as a mixture. The target is passed twice because
// ForEachWorldPart walks a pair; the second is ignored.
template <typename Target>
void WorldDifference::Put(Target& target, bool after) const
{
    // Offsets are relative to 'bytes', so the caller must pass the start of the same part or field
    // that the run's number names. The new bytes lie run.length after the old ones.
    auto writeRuns = [&](std::uint16_t part, std::uint8_t* bytes) {
        for (const Run& run : runs_)
            if (run.part == part)
                std::memcpy(bytes + run.offset, &bytes_[run.data + (after ? run.length : 0)], run.length);
    };
    ForEachWorldPart(target, target, [&](int part, auto& value, auto&) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            for (const Text& text : texts_)
                if (text.part == part)
                    value = after ? text.after : text.before;
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
            // A list is either stored whole or described by runs. Runs fit only a list that
            // already has the right length, which a target holding the other side has.
            bool whole = false;
            for (const List& list : lists_)
                if (list.part == part) {
                    value = after ? list.after : list.before;
                    whole = true;
                }
            if (!whole && !value.empty())
                writeRuns(std::uint16_t(part), reinterpret_cast<std::uint8_t*>(value.data()));
        } else if constexpr (std::is_same_v<T, SharedExtras>) {
            // The extras get a copy of their own only when a run changes them.
            const auto changes = [&](const Run& run) { return IsFieldOf(run.part, part); };
            // Without this test every Undo or Redo would ask for an editable copy, even when the
            // extras did not change.
            if (std::any_of(runs_.begin(), runs_.end(), changes)) {
                RecordExtras& extras = value.Edit();
                ForEachField(extras, extras,
                             [&](int field, auto& f, auto&) { writeRuns(FieldPart(part, field), BytesOf(f)); });
            }
        } else if constexpr (kHasFields<T>) {
            ForEachField(value, value,
                         [&](int field, auto& f, auto&) { writeRuns(FieldPart(part, field), BytesOf(f)); });
        } else {
            writeRuns(std::uint16_t(part), BytesOf(value));
        }
    });
}

void WorldDifference::PutBefore(World& world) const { Put(world, false); }
void WorldDifference::PutBefore(WorldSnapshot& snapshot) const { Put(snapshot, false); }
void WorldDifference::PutAfter(World& world) const { Put(world, true); }
void WorldDifference::PutAfter(WorldSnapshot& snapshot) const { Put(snapshot, true); }

// Counts capacities rather than sizes, since that is the memory the containers hold.
std::size_t WorldDifference::Bytes() const
{
    std::size_t bytes = sizeof(*this) + runs_.capacity() * sizeof(Run) + bytes_.capacity();
    for (const Text& text : texts_)
        bytes += sizeof(Text) + text.before.capacity() + text.after.capacity();
    for (const List& list : lists_)
        bytes += sizeof(List) + (list.before.capacity() + list.after.capacity()) * sizeof(double);
    return bytes;
}
