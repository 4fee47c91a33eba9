// SPDX-License-Identifier: GPL-3.0-or-later
// mazora.Env's core from Python: the environment's steps, and the recording
// of a run with the watched table's changes (learn/RunRecording.h).
#include "Bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>

#include "EnvironmentCore.h"
#include "WorldAccess.h"

#include "learn/RunRecording.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"

namespace py = pybind11;

// Defined in PictureBindings.cpp and declared in no header, so a change of its signature must be
// made in both places.
py::array_t<std::uint8_t> RenderEnvironment(const EnvironmentCore& environment, bool policy, const py::object& table);

namespace {

using Table = py::array_t<double>;

// A table Python's learner fills: (states, 5) float64, every weight finite.
void CheckWatched(const py::array& table, int states)
{
    // The type is tested and not converted: a conversion would make a new array, and the learner's
    // later writes to its own would go unseen.
    if (!py::isinstance<Table>(table) || table.ndim() != 2 || table.shape(0) != states || table.shape(1) != 5)
        throw ERefused("the watched table must be a float64 array of shape (" + std::to_string(states) + ", 5)");
}

// Copies the table into one flat block, state by state: state 2, action 3 lands at 2 * 5 + 3 = 13.
// The copy is what NoteChanges compares against later.
std::vector<double> Rows(const py::array& table, int states)
{
    // Reads without bounds or type checks, so the shape and the float64 type must have been
    // checked before.
    const auto in = table.unchecked<double, 2>();
    std::vector<double> rows(std::size_t(states) * 5);
    for (int s = 0; s < states; ++s)
        for (int a = 0; a < 5; ++a) {
            const double w = in(s, a);
            if (!std::isfinite(w))
                throw ERefused("the watched table holds a weight that is not a finite number (state " +
                               std::to_string(s) + ", action " + std::to_string(a) + ")");
            rows[std::size_t(s) * 5 + std::size_t(a)] = w;
        }
    return rows;
}

// Joins the core's steps to an optional watched table and an optional recording. Python's learner
// updates the table between calls, so its changes are looked for at the start of the next Reset or
// Step, or in Close, and go with the step taken before. Steps are added to the writer as they are
// taken, but the file is written by Close alone.
class Environment {
public:
    Environment(const WorldHandle& world, std::uint64_t seed, std::optional<std::string> record,
                const py::object& watch)
        : core_(world.Ready(), seed)
    {
        // The snapshot comes before the writer is made, because the writer takes it as the table
        // the run starts from. With nothing watched last_ stays empty.
        if (!watch.is_none()) {
            watched_ = watch.cast<py::array>();
            CheckWatched(*watched_, core_.States());
            last_ = Rows(*watched_, core_.States());
        }
        if (record) {
            path_ = *record;
            // A recording that could not be written stops here, before the run.
            CheckOutput(RealFileSystem(), path_);
            writer_.emplace(LessonTextOf(core_.Taken(), false), core_.States(), last_);
        }
    }

    int States() const { return core_.States(); }

    py::tuple Reset(std::optional<std::uint64_t> seed)
    {
        Live();
        // Looked at before the core moves on, so that the learner's update after the last step of
        // an episode still goes with that step.
        NoteChanges();
        const int state = core_.Reset(seed);
        return py::make_tuple(state, Info());
    }

    py::tuple Step(const py::object& action)
    {
        Live();
        // Converted and checked first: a bad action is refused before the recording or the
        // environment has changed.
        const int a = ActionOf(action);
        // Must come before the new step is added, or the update made after the previous step would
        // be filed under this one.
        NoteChanges();
        // Kept now because the core's Step overwrites its state, and the recording needs the cell
        // the step left.
        const int s = core_.State();
        const EnvironmentStep step = core_.Step(a);
        if (writer_) {
            RecordedStep recorded;
            // The recording counts cells from 1, as the core does, so both states are shifted
            // back: state 6 is stored as 7. Actions stay 0 to 4.
            recorded.s = s + 1;
            recorded.a = std::uint8_t(a);
            recorded.reward = step.reward;
            recorded.next = step.state + 1;
            recorded.episode = core_.Episode();
            recorded.terminated = step.terminated;
            recorded.truncated = step.truncated;
            writer_->Add(std::move(recorded));
        }
        return py::make_tuple(step.state, step.reward, step.terminated, step.truncated, Info());
    }

    // Writes the recording, once; later calls do nothing.
    void Close()
    {
        if (closed_)
            return;
        // Set before the work below, so a close that throws is not tried again and the environment
        // counts as closed all the same.
        closed_ = true;
        if (!writer_)
            return;
        // The last chance to catch the update made after the final step; no later Reset or Step
        // will look for it.
        NoteChanges();
        WriteRecordingFile(RealFileSystem(), path_, *writer_);
    }

    // The two recording keys are there just when a recording was asked for, so Python must not
    // count on them.
    py::dict Info() const
    {
        py::dict info;
        info["episode"] = core_.Episode();
        info["step"] = core_.StepsInEpisode();
        if (writer_) {
            info["recorded"] = writer_->StepCount();
            info["recording_cut"] = writer_->Cut();
        }
        return info;
    }

    const EnvironmentCore& Core() const { return core_; }
    double Uniform() { return core_.Uniform(); }
    int Integer(int n)
    {
        // Refused here because the core passes n straight to its random source, and a draw among
        // no choices has no answer.
        if (n < 1)
            throw ERefused("a draw needs at least one choice, not " + std::to_string(n));
        return core_.Integer(n);
    }
    std::int64_t StepLimit() const { return core_.StepLimit(); }
    bool Closed() const { return closed_; }

private:
    void Live() const
    {
        if (closed_)
            throw ERefused("the environment is closed");
    }

    static int ActionOf(const py::object& action)
    {
        // Accepts NumPy's integers through __index__ and refuses floats, even 2.0. Python's bool
        // is an int, so True passes as action 1.
        if (!py::isinstance<py::int_>(action) && !py::hasattr(action, "__index__"))
            throw ERefused("an action is a whole number 0..4 (Down, Left, Up, Right, Stop), not " +
                           std::string(py::repr(action)));
        // PyNumber_Index returns a new reference, which steal takes over without counting it
        // again. Null means that Python's own exception is set, and it is passed on as it is.
        const auto value = py::reinterpret_steal<py::object>(PyNumber_Index(action.ptr()));
        if (!value)
            throw py::error_already_set();
        const long long a = PyLong_AsLongLong(value.ptr());
        // -1 is both a real value and the error mark, so the error flag decides. A number too
        // large, such as 2**70, has its overflow error cleared and is refused in the core's words;
        // a true -1 falls to the range check below.
        if (a == -1 && PyErr_Occurred()) {
            PyErr_Clear();
            throw ERefused("action " + std::string(py::repr(action)) +
                           " is not one of 0..4 (Down, Left, Up, Right, Stop)");
        }
        if (a < 0 || a > 4)
            throw ERefused("action " + std::to_string(a) + " is not one of 0..4 (Down, Left, Up, Right, Stop)");
        return int(a);
    }

    // The rows of the watched table that changed since the last look go
    // with the step before (the learner's update of it).
    void NoteChanges()
    {
        // Without a recording the table is read once, in the constructor, and not on later steps.
        if (!watched_ || !writer_)
            return;
        // Python can reshape an array in place after it was accepted, and the unchecked read in
        // Rows would then leave its bounds.
        if (watched_->ndim() != 2 || watched_->shape(0) != core_.States() || watched_->shape(1) != 5)
            throw ERefused("the watched table changed its shape");
        const std::vector<double> now = Rows(*watched_, core_.States());
        for (int s = 0; s < core_.States(); ++s) {
            const std::size_t at = std::size_t(s) * 5;
            // Compared exactly, with no tolerance, so the smallest update counts. A weight changed
            // and put back between two looks is not seen.
            if (std::equal(now.begin() + std::ptrdiff_t(at), now.begin() + std::ptrdiff_t(at + 5),
                           last_.begin() + std::ptrdiff_t(at)))
                continue;
            RecordedChange change;
            // One change holds the whole row, even if a single weight differs: for s = 2 the
            // weights 10 to 14 of both tables are stored under state 3.
            change.state = s + 1;
            for (int a = 0; a < 5; ++a) {
                change.before[std::size_t(a)] = last_[at + std::size_t(a)];
                change.after[std::size_t(a)] = now[at + std::size_t(a)];
            }
            // Before the first step there is no step for a change to go with, so it is given to
            // the start instead. A writer already cut gets it through AddChange even with no steps
            // counted.
            if (writer_->StepCount() == 0 && !writer_->Cut())
                writer_->ChangeStart(change);
            else
                writer_->AddChange(change);
        }
        // The table just read becomes the next baseline, so a row's next 'before' equals the
        // 'after' noted here.
        last_ = now;
    }

    EnvironmentCore core_;
    // A reference to Python's own array and not a copy; that is how writes made by the learner in
    // place become visible here.
    std::optional<py::array> watched_;
    std::vector<double> last_;
    std::optional<RecordingWriter> writer_;
    std::string path_;
    bool closed_ = false;
};

// Turns the steps into parallel arrays with one entry per step, cells shifted from 1-based to
// 0-based. 'changes' has a list for each step too, empty where no row changed, so one index serves
// them all.
py::dict RecordingToPython(const Recording& r)
{
    std::vector<std::int32_t> s, next, episode;
    std::vector<std::uint8_t> a, terminated, truncated;
    std::vector<double> reward;
    py::list changes;
    for (const RecordedStep& step : r.steps) {
        s.push_back(step.s - 1);
        a.push_back(step.a);
        reward.push_back(step.reward);
        next.push_back(step.next - 1);
        episode.push_back(step.episode);
        terminated.push_back(step.terminated);
        truncated.push_back(step.truncated);
        py::list rows;
        for (const RecordedChange& c : step.changes)
            rows.append(py::make_tuple(c.state - 1, py::array_t<double>(5, c.before.data()),
                                       py::array_t<double>(5, c.after.data())));
        changes.append(rows);
    }
    const auto array = [](const auto& values) {
        using T = typename std::decay_t<decltype(values)>::value_type;
        // Built from a pointer with no owner given, the array copies the values, so it may outlive
        // the local vectors.
        return py::array_t<T>(py::ssize_t(values.size()), values.data());
    };
    py::dict out;
    out["lesson"] = r.lesson;
    out["states"] = r.states;
    // None stands for a recording without a table, so that Python need not tell it from a table of
    // zero rows.
    out["table"] = r.table.empty()
                       ? py::object(py::none())
                       : py::object(py::array_t<double>({py::ssize_t(r.states), py::ssize_t(5)}, r.table.data()));
    out["s"] = array(s);
    out["a"] = array(a);
    out["reward"] = array(reward);
    out["next"] = array(next);
    out["episode"] = array(episode);
    // The flags were gathered as bytes, because std::vector<bool> packs its bits and has no data()
    // to copy from; NumPy then makes them bool.
    out["terminated"] = py::array(array(terminated)).attr("astype")("bool");
    out["truncated"] = py::array(array(truncated)).attr("astype")("bool");
    out["changes"] = changes;
    out["cut"] = r.cut;
    out["unrecorded"] = r.unrecorded;
    return out;
}

} // namespace

void BindRecording(py::module_& m)
{
    py::class_<Environment>(m, "EnvCore")
        .def(py::init<const WorldHandle&, std::uint64_t, std::optional<std::string>, const py::object&>(),
             py::arg("world"), py::arg("seed"), py::arg("record") = py::none(), py::arg("watch") = py::none())
        .def_property_readonly("states", &Environment::States)
        .def_property_readonly("step_limit", &Environment::StepLimit)
        .def_property_readonly("closed", &Environment::Closed)
        .def_property_readonly("learner", [](const Environment& e) { return FormatLearnerSpec(e.Core().Settings()); })
        .def("reset", &Environment::Reset, py::arg("seed") = py::none())
        .def("step", &Environment::Step, py::arg("action"))
        .def("close", &Environment::Close)
        .def("uniform", &Environment::Uniform)
        .def("integer", &Environment::Integer, py::arg("n"))
        .def(
            "render",
            [](const Environment& e, bool policy, const py::object& table) {
                return RenderEnvironment(e.Core(), policy, table);
            },
            py::arg("policy") = false, py::arg("table") = py::none())
        .def("world_text", [](const Environment& e) { return LessonTextOf(e.Core().Taken(), true); });
    m.def(
        "read_recording",
        [](const std::string& path) { return RecordingToPython(ReadRecordingFile(RealFileSystem(), path)); },
        py::arg("path"));
    m.def("recording_bound", [] { return MaxRecordingBytes; });
}
