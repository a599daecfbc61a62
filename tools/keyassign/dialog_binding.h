#pragma once
// Puts the tool's dialog model on screen: the user's actions become the
// dialog procedure's messages, the model's changes are shown, and the loop
// runs one step every 10 ms until the tool ends.
#include <memory>
#include <string>

#include "platform/dialog/dialog_view.h"

class AssignApp;

class DialogBinding {
public:
    explicit DialogBinding(AssignApp& app);
    ~DialogBinding();
    // False when the dialog could not be built; whyNot() then says why.
    bool ok() const { return view_ != nullptr; }
    const std::string& whyNot() const { return whyNot_; }
    // The tool's loop; returns once the main window has posted its quit.
    void run();

    static constexpr int kTurnMs = 10;

private:
    void showChanges();
    void endIfClosed();

    AssignApp& app_;
    std::unique_ptr<platform::DialogView> view_;
    std::string whyNot_;
};
