#pragma once

#include "foundation/model/WhileAlive.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The one way to show a popup menu, a file chooser or a message box. Message thread.

    A modal loop would freeze the host's window, and the host may close the plug-in meanwhile. So each question returns
    at once, and its continuation runs only if the user answers while the owner still exists. A null owner always
    exists; such a continuation is wrapped in whileAlive(). The `…AndWait` forms are for code no editor reaches.
*/
class Dialogs
{
public:
    struct FileRequest
    {
        enum class Purpose
        {
            open,
            save
        };

        Purpose purpose;
        juce::String title;
        juce::File startAt = {};
        juce::String patterns = {};
    };

    using MenuContinuation = std::function<void (int itemId)>;
    using FileContinuation = std::function<void (const juce::File&)>;

    /** Shows the menu at the mouse. */
    static void showMenu (const juce::PopupMenu& menu, juce::Component* owner, MenuContinuation onChoice);

    /** Saving asks before it overwrites. */
    static void chooseFile (const FileRequest& request, juce::Component* owner, FileContinuation onChoice);

    static void confirm (const juce::String& title, const juce::String& message, juce::Component* owner,
                         std::function<void()> onOk);

    /** A menu whose only item is the question. */
    static void confirmInMenu (const juce::String& question, juce::Component* owner, std::function<void()> onOk);

    /** Any thread; the box appears later. */
    static void reportFailedWrite (const juce::File& file);

    /** 0 when dismissed. */
    [[nodiscard]] static int showMenuAndWait (const juce::PopupMenu& menu);

    /** No file when cancelled. */
    [[nodiscard]] static juce::File chooseFileAndWait (const FileRequest& request);

    /** What puts the questions to the user. It answers a cancelled one with 0, no file or false. */
    class Presenter
    {
    public:
        virtual ~Presenter() = default;

        virtual void showMenu (const juce::PopupMenu&, juce::Component* owner, MenuContinuation) = 0;
        virtual void chooseFile (const FileRequest&, juce::Component* owner, FileContinuation) = 0;
        virtual void showBox (const juce::MessageBoxOptions&, std::function<void (bool confirmed)>) = 0;
        virtual int showMenuAndWait (const juce::PopupMenu&) = 0;
        virtual juce::File chooseFileAndWait (const FileRequest&) = 0;
    };

    /** Lets a test answer in the user's place; null brings the real dialogs back. */
    static void setPresenter (Presenter* presenter);
};

/** Writes the file, or else tells the user and returns false. */
bool writeXmlFileOrReport (const juce::XmlElement& xml, const juce::File& file);

} // namespace kerv
