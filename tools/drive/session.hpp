#pragma once

#include "app/app.hpp"
#include "platform/screen.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace zr::drive {

// One run of the headless driver: it reads one command a line and answers each with one line of JSON.
// Every answer has the current scene and the clock; a failed command adds "error".
class Session {
public:
    explicit Session(AppOptions options);
    ~Session();

    // Runs one command line and returns its answer.
    std::string run(const std::string& line);
    bool failed() const { return failed_; }
    App& app() { return *app_; }

private:
    struct Answer;
    using Command = std::function<void(std::istringstream& args, Answer& answer)>;

    void restart();
    std::optional<std::string> shot(const std::string& file);
    void finish(const std::string& folder, Answer& answer);
    void register_commands();
    void wait(double ms);
    Vec2 point(std::istringstream& args) const;

    AppOptions options_;
    std::unique_ptr<Screen> screen_;  // opened headless at the first shot; outlives the app's textures
    std::unique_ptr<App> app_;
    std::map<std::string, Command> commands_;
    bool failed_ = false;
    std::size_t reported_failures_ = 0;
};

}  // namespace zr::drive
