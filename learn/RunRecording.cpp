// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/RunRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

// Turns a recorded run into one flat sequence of bytes and back. RecordingWriter gathers steps in
// memory with a running byte count, so the size bound is settled before anything is encoded;
// Bytes() then lays the fields out, and DecodeRecording reads them in the same order. A field
// added to one must be added to the other and to the size constants below. Decoding checks state
// numbers against the board, which ApplyChanges, UndoChanges and TakeRecordedWorld rely on, since
// they index table rows without a check of their own.
constexpr char kMagic[8] = {'M', 'Z', 'R', 'U', 'N', '\r', '\n', '\x1a'};
constexpr std::uint8_t kStepTag = 'S';
constexpr std::uint8_t kEndTag = 'E';
// These sizes are summed field by field, since sizeof the structs would count padding that is not
// written. A change is its state number and two rows of five doubles: 4 + 80 = 84 bytes.
constexpr std::size_t kChangeBytes = 4 + 2 * 5 * 8;
constexpr std::size_t kStepBytes = 1 + 4 + 1 + 8 + 4 + 4 + 1 + 4;
constexpr std::size_t kEndBytes = 1 + 8 + 1 + 8;
// Bits of the one flags byte; a step may carry both, which gives 3, the highest value the reader
// takes.
constexpr std::uint8_t kTerminated = 1, kTruncated = 2;

// The encoded size of a step with the changes it holds now: two changes make 27 + 2 * 84 = 195
// bytes.
std::size_t StepBytes(const RecordedStep& step) { return kStepBytes + step.changes.size() * kChangeBytes; }

class Out {
public:
    explicit Out(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // The type of the argument decides how many bytes are written, so callers cast wherever the
    // field's width differs from that of the variable.
    template <class T>
    void Put(T value)
    {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T)); // little-endian, as the machines it runs on
    }
    // Writes the characters without a length; Bytes() puts the length in front, as the reader
    // needs it first.
    void Text(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

private:
    std::vector<std::uint8_t>& bytes_;
};

// A cursor over the bytes. Need() runs before each read, so at_ never passes the end and the
// subtraction in Left() cannot wrap; the starting offset must lie within the bytes for the same
// reason.
class In {
public:
    // Reads 'bytes' from 'start' on; the bytes it names are the file's.
    In(std::span<const std::uint8_t> bytes, std::size_t start) : bytes_(bytes), at_(start) {}
    template <class T>
    T Get(const char* what)
    {
        Need(sizeof(T), what);
        T value;
        // Copied rather than read through a cast pointer, because after a text of any length the
        // value may lie at an unaligned address.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    double Weight(const char* what)
    {
        const double v = Get<double>(what);
        // Any eight bytes make some double, so NaN and the infinities are refused here, before
        // they reach a table. Get has already moved past the value, hence at_ - 8 to name its
        // first byte.
        if (!std::isfinite(v))
            throw ERefused(std::string("the recording's ") + what + " is not a finite number (byte " +
                           std::to_string(at_ - 8) + ")");
        return v;
    }
    std::string Text(std::size_t length, const char* what)
    {
        // Checked before the string is built, so a damaged length field ends in a refusal and not
        // in a huge allocation.
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::size_t At() const { return at_; }

private:
    void Need(std::size_t count, const char* what) const
    {
        // Compares with what is left instead of adding count to at_, a sum that could overflow.
        if (bytes_.size() - at_ < count)
            throw ERefused(std::string("the recording is cut off in its ") + what + " (after " +
                           std::to_string(bytes_.size()) + " bytes)");
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Most callers pass At() after reading the field, so the byte named is the one just past the
// offending value.
[[noreturn]] void Wrong(const std::string& what, std::size_t at)
{
    throw ERefused("the recording " + what + " (byte " + std::to_string(at) + ")");
}

} // namespace

RecordingWriter::RecordingWriter(std::string lesson, std::int32_t states, std::vector<double> table)
{
    recording_.lesson = std::move(lesson);
    recording_.states = states;
    recording_.table = std::move(table);
    // The end record is counted from the start, so steps can fill the file up to the bound and the
    // end still fits. The terms follow the header as Bytes() writes it: magic, version, lesson
    // length, lesson, states, table mark, table.
    bytes_ = sizeof kMagic + 4 + 4 + recording_.lesson.size() + 4 + 1 + recording_.table.size() * 8 + kEndBytes;
}

void RecordingWriter::Add(RecordedStep step)
{
    // Once cut, even a step small enough to fit is turned away: the recorded steps stay an
    // unbroken beginning of the run, and unrecorded counts all that follow.
    if (recording_.cut || bytes_ + StepBytes(step) > MaxRecordingBytes) {
        recording_.cut = true;
        ++recording_.unrecorded;
        return;
    }
    bytes_ += StepBytes(step);
    recording_.steps.push_back(std::move(step));
}

void RecordingWriter::ChangeStart(const RecordedChange& change)
{
    // A state off the board, or a recording without a table, is passed over silently. Rows are
    // overwritten in place, so bytes_ stays right.
    if (change.state < 1 || change.state > recording_.states || recording_.table.empty())
        return;
    // States count from 1 but the flat table from 0: state 3 fills entries 10 to 14.
    for (int a = 0; a < 5; ++a)
        recording_.table[std::size_t(change.state - 1) * 5 + std::size_t(a)] = change.after[std::size_t(a)];
}

void RecordingWriter::AddChange(const RecordedChange& change)
{
    // After the cut a change belongs to a step that was not kept; without this test it would be
    // attached to the last recorded one.
    if (recording_.cut || recording_.steps.empty())
        return;
    if (bytes_ + kChangeBytes > MaxRecordingBytes) {
        // The step goes with its changes or not at all.
        bytes_ -= StepBytes(recording_.steps.back());
        // The step's size, earlier changes included, has to be subtracted before this, while the
        // step still exists. The dropped step is then counted as unrecorded.
        recording_.steps.pop_back();
        recording_.cut = true;
        ++recording_.unrecorded;
        return;
    }
    bytes_ += kChangeBytes;
    recording_.steps.back().changes.push_back(change);
}

std::vector<std::uint8_t> RecordingWriter::Bytes() const
{
    const Recording& r = recording_;
    std::vector<std::uint8_t> bytes;
    // bytes_ is kept equal to the encoded size, so the buffer is allocated once.
    bytes.reserve(bytes_);
    Out out(bytes);
    for (char c : kMagic)
        out.Put(std::uint8_t(c));
    out.Put(RecordingVersion);
    out.Put(std::uint32_t(r.lesson.size()));
    out.Text(r.lesson);
    out.Put(std::uint32_t(r.states));
    out.Put(std::uint8_t(r.table.empty() ? 0 : 1));
    for (double w : r.table)
        out.Put(w);
    for (const RecordedStep& step : r.steps) {
        out.Put(kStepTag);
        out.Put(step.s);
        out.Put(step.a);
        out.Put(step.reward);
        out.Put(step.next);
        out.Put(step.episode);
        out.Put(std::uint8_t((step.terminated ? kTerminated : 0) | (step.truncated ? kTruncated : 0)));
        out.Put(std::uint32_t(step.changes.size()));
        for (const RecordedChange& change : step.changes) {
            out.Put(change.state);
            for (double w : change.before)
                out.Put(w);
            for (double w : change.after)
                out.Put(w);
        }
    }
    out.Put(kEndTag);
    out.Put(std::uint64_t(r.steps.size()));
    out.Put(std::uint8_t(r.cut ? 1 : 0));
    out.Put(std::uint64_t(r.unrecorded));
    return bytes;
}

void TakeRecordedWorld(World& world, const Recording& recording)
{
    const Lesson lesson = DecodeLesson(recording.lesson);
    // Compared before TakeLesson, so a recording that does not match its own board is refused with
    // the world still untouched.
    if (lesson.maze->XSize * lesson.maze->YSize != recording.states)
        throw ERefused("the recording's world has " + std::to_string(lesson.maze->XSize * lesson.maze->YSize) +
                       " cells, not " + std::to_string(recording.states));
    TakeLesson(world, lesson);
    // Written after TakeLesson so that the recorded start has the last word. Without a recorded
    // table the cat's table stays as TakeLesson left it.
    if (recording.table.size() == std::size_t(recording.states) * 5)
        for (int s = 1; s <= recording.states; ++s)
            for (int a = 0; a < 5; ++a)
                world.Tables.CatTable[s][a] = recording.table[std::size_t(s - 1) * 5 + std::size_t(a)];
}

// Goes forward through the changes, so a row changed twice in one step ends with its last new
// values.
void ApplyChanges(TQTable& table, const RecordedStep& step)
{
    for (const RecordedChange& change : step.changes)
        for (int a = 0; a < 5; ++a)
            table[change.state][a] = change.after[std::size_t(a)];
}

// Expects the table as it stands right after this step. For a weight that went 1 to 2 and then 2
// to 3, the old values are put back as 2 and then 1.
void UndoChanges(TQTable& table, const RecordedStep& step)
{
    // Backwards, so that a row changed twice in one step gets its first old values.
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
        for (int a = 0; a < 5; ++a)
            table[change->state][a] = change->before[std::size_t(a)];
}

Recording DecodeRecording(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MaxRecordingBytes)
        throw ERefused("the recording is larger than " + std::to_string(MaxRecordingBytes) +
                       " bytes, more than a recording holds");
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw ERefused(ComposedText("this is not a Mazora recording"));
    In in(bytes, sizeof kMagic);
    Recording r;
    const auto version = in.Get<std::uint32_t>("header");
    if (version != RecordingVersion)
        throw ERefused(ComposedText("the recording is of version %1, which this program does not read",
                                    {Number(std::int64_t(version))}));
    const auto lessonLength = in.Get<std::uint32_t>("header");
    r.lesson = in.Text(lessonLength, "world");
    Lesson lesson;
    try {
        // Decoded here for its board size, against which the state numbers are checked; the
        // recording itself keeps the text.
        lesson = DecodeLesson(r.lesson);
    } catch (const ERefused& e) {
        // A composed refusal is extended as a composed text, so its parts survive the added
        // prefix; otherwise the plain message is joined.
        if (const ComposedText* composed = e.Composed()) {
            ComposedText text("the recording's world does not read: ");
            text += *composed;
            throw ERefused(text);
        }
        throw ERefused(std::string("the recording's world does not read: ") + e.what());
    }
    r.states = std::int32_t(in.Get<std::uint32_t>("header"));
    if (r.states != lesson.maze->XSize * lesson.maze->YSize)
        Wrong("names " + std::to_string(r.states) + " states for a board of " +
                  std::to_string(lesson.maze->XSize * lesson.maze->YSize) + " cells",
              in.At());
    const auto hasTable = in.Get<std::uint8_t>("header");
    if (hasTable > 1)
        Wrong("has a table mark of " + std::to_string(hasTable), in.At());
    if (hasTable) {
        // The state count has already been matched to the decoded board, so a stray number in the
        // file cannot set this size.
        r.table.resize(std::size_t(r.states) * 5);
        for (double& w : r.table)
            w = in.Weight("table");
    }
    const auto state = [&](const char* what) {
        const auto s = in.Get<std::int32_t>(what);
        if (s < 1 || s > r.states)
            Wrong("names state " + std::to_string(s) + ", not one of 1.." + std::to_string(r.states), in.At());
        return s;
    };
    // Starting at 1 refuses episode 0 or below in the first step. Later steps may repeat an
    // episode or skip ahead, as in 1, 1, 4, but not go back.
    std::int32_t episode = 1;
    for (;;) {
        const auto tag = in.Get<std::uint8_t>("steps (its end is missing)");
        if (tag == kEndTag)
            break;
        if (tag != kStepTag)
            Wrong("has a record of unknown kind " + std::to_string(tag), in.At() - 1);
        RecordedStep step;
        step.s = state("step");
        step.a = in.Get<std::uint8_t>("step");
        if (step.a > 4)
            Wrong("names action " + std::to_string(step.a) + ", not one of 0..4", in.At());
        step.reward = in.Weight("reward");
        step.next = state("step");
        step.episode = in.Get<std::int32_t>("step");
        if (step.episode < episode)
            Wrong("goes back from episode " + std::to_string(episode) + " to " + std::to_string(step.episode), in.At());
        episode = step.episode;
        const auto flags = in.Get<std::uint8_t>("step");
        if (flags > (kTerminated | kTruncated))
            Wrong("has step flags " + std::to_string(flags), in.At());
        step.terminated = flags & kTerminated;
        step.truncated = flags & kTruncated;
        const auto changes = in.Get<std::uint32_t>("step");
        // With 200 bytes left, 200 / 84 = 2, so a count of 3 is refused before any change is read.
        // Dividing avoids a product that could overflow.
        if (changes > in.Left() / kChangeBytes)
            throw ERefused("the recording is cut off in a step's changes (after " + std::to_string(bytes.size()) +
                           " bytes)");
        for (std::uint32_t k = 0; k < changes; ++k) {
            RecordedChange change;
            change.state = state("change");
            for (double& w : change.before)
                w = in.Weight("change");
            for (double& w : change.after)
                w = in.Weight("change");
            step.changes.push_back(change);
        }
        r.steps.push_back(std::move(step));
    }
    const auto count = in.Get<std::uint64_t>("end");
    // The end repeats the number of steps as a cross-check on the records read before it.
    if (count != r.steps.size())
        Wrong("ends saying " + std::to_string(count) + " steps but holds " + std::to_string(r.steps.size()), in.At());
    const auto cut = in.Get<std::uint8_t>("end");
    if (cut > 1)
        Wrong("has a bound mark of " + std::to_string(cut), in.At());
    r.cut = cut == 1;
    const auto unrecorded = in.Get<std::uint64_t>("end");
    // A count above INT64_MAX would turn negative in the cast below, and steps can be left over
    // only if the bound cut the recording.
    if (unrecorded > std::uint64_t(INT64_MAX) || (!r.cut && unrecorded != 0))
        Wrong("counts " + std::to_string(unrecorded) + " steps beyond its bound", in.At());
    r.unrecorded = std::int64_t(unrecorded);
    if (in.Left() != 0)
        Wrong("goes on after its end", in.At());
    return r;
}

Recording ReadRecordingFile(FileSystem& files, const std::string& path)
{
    // Read into a buffer of the file's size (and a byte more, to see it
    // grown), not of the largest recording; the reader refuses the rest.
    std::size_t limit = MaxRecordingBytes + 1;
    // A file of 1000 bytes gives a limit of 1001. If Inspect fails or the path is no regular file,
    // the size says nothing useful and the full limit stays.
    if (FileFacts facts; files.Inspect(path, facts) == 0 && facts.kind == FileKind::Regular)
        limit = std::size_t(std::min<std::uint64_t>(facts.size + 1, limit));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(files, path, limit);
    try {
        return DecodeRecording(bytes);
    } catch (const ERefused& e) {
        // The decoder knows only bytes, so the path is added here, again keeping a composed text
        // composed.
        if (const ComposedText* composed = e.Composed()) {
            ComposedText named = ComposedText::Untranslated(path + ": ");
            named += *composed;
            throw ERefused(named);
        }
        throw ERefused(path + ": " + e.what());
    }
}

void WriteRecordingFile(FileSystem& files, const std::string& path, const RecordingWriter& recording)
{
    // The whole encoding is finished in memory before the file writer is called.
    const std::vector<std::uint8_t> bytes = recording.Bytes();
    WriteWholeFile(files, path, bytes);
}
