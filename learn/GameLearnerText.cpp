// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameLearnerText.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "learn/LearnerSettings.h"

namespace {

// Turns a learner text such as "q:alpha=0.5,limit=200" into GameLearning settings, or into one
// error sentence. The part before the first colon picks the backup; the rest is walked item by
// item between commas, each split at its first '='. Values go into a local copy that starts from
// the defaults and reaches the result only once the last item has passed, so half-read settings
// never get out. GameLearnerName goes the other way, from a backup to its name.
std::optional<std::int64_t> Whole(const std::string& text)
{
    // Twelve digits at most stay far inside 64 bits, so the conversion below cannot overflow.
    // Signs, spaces and decimal points are refused, while leading zeros pass: "007" reads as 7.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

const char* GameLearnerName(GameBackup backup)
{
    switch (backup) {
    case GameBackup::Independent: return "q";
    case GameBackup::Sarsa: return "sarsa";
    case GameBackup::Minimax: return "minimax-q";
    }
    return "q";
}

ParsedGameLearner ParseGameLearner(const std::string& text)
{
    ParsedGameLearner out;
    GameLearning s;
    const std::size_t colon = text.find(':');
    // Without a colon the position is npos, and substr then takes the whole text as the name.
    const std::string name = text.substr(0, colon);
    if (name == "q")
        s.backup = GameBackup::Independent;
    else if (name == "sarsa")
        s.backup = GameBackup::Sarsa;
    else if (name == "minimax-q")
        s.backup = GameBackup::Minimax;
    else {
        out.error = "unknown learner of the game '" + name + "': use q, sarsa or minimax-q";
        return out;
    }
    std::set<std::string> seen;
    if (colon != std::string::npos) {
        const std::string rest = text.substr(colon + 1);
        std::size_t begin = 0;
        // The body runs at least once, so "q:" gives one empty item, which is refused for lacking
        // a '='. A trailing comma fails the same way.
        while (true) {
            const std::size_t comma = rest.find(',', begin);
            const std::string item = rest.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
            const std::size_t eq = item.find('=');
            if (eq == std::string::npos || eq == 0) {
                out.error = "'" + item + "' is not KEY=VALUE";
                return out;
            }
            const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
            // A repeated key is an error rather than the last one winning: "alpha=0.1,alpha=0.2"
            // stops at the second item.
            if (!seen.insert(key).second) {
                out.error = "the key '" + key + "' is given twice";
                return out;
            }
            // Both bounds are allowed unless aboveLow shuts out the lower one, as for alpha, where
            // 0 would leave every weight unchanged. A failure is reported only through out.error,
            // tested once after the chain of keys.
            const auto real = [&](double& field, double low, double high, const char* range, bool aboveLow = false) {
                const std::optional<double> v = ReadSettingNumber(value);
                if (!v || *v < low || *v > high || (aboveLow && *v == low))
                    out.error = "the value of '" + key + "' must be " + range + ", not '" + value + "'";
                else
                    field = *v;
            };
            constexpr double kHuge = 1e12;
            if (key == "alpha")
                real(s.alpha, 0, 1, "above 0 and at most 1", true);
            else if (key == "gamma")
                real(s.gamma, 0, 1, "from 0 to 1");
            else if (key == "epsilon")
                real(s.epsilon, 0, 1, "from 0 to 1");
            else if (key == "goal")
                real(s.goal, -kHuge, kHuge, "a number");
            else if (key == "step")
                real(s.step, -kHuge, kHuge, "a number");
            else if (key == "episodes" || key == "limit") {
                const std::optional<std::int64_t> v = Whole(value);
                // The upper bound lies below 2,147,483,647, so the cast of episodes to a 32-bit
                // int loses nothing.
                if (!v || *v < 1 || *v > 2'000'000'000)
                    out.error =
                        "the value of '" + key + "' must be a whole number from 1 to 2000000000, not '" + value + "'";
                else if (key == "episodes")
                    s.episodes = int(*v);
                else
                    s.stepLimit = *v;
            } else {
                out.error = "unknown key '" + key +
                            "' of the game's learner: use alpha, gamma, epsilon, goal, "
                            "step, episodes or limit";
            }
            if (!out.error.empty())
                return out;
            if (comma == std::string::npos)
                break;
            begin = comma + 1;
        }
    }
    out.settings = s;
    return out;
}
