#pragma once

#include "foundation/services/HistorySource.h"
#include "foundation/services/Singleton.h"

namespace kerv
{

/** The one floating window that shows a component below the component it belongs to, its anchor. Message thread.

    It acts for the anchor, whose lock and history it hands out, and hides a second after the mouse has left it.
*/
class CompPopup final : public juce::Component,
                        public LockSource,
                        public HistorySource,
                        public Singleton<CompPopup>,
                        private juce::Timer,
                        private juce::ChangeListener,
                        private juce::ComponentListener
{
public:
    /** The usual wait before hiding, long enough to reach the popup with the mouse. */
    static constexpr int lingerMs = 1000;

    /** A null content or anchor keeps the present one. */
    static void show (std::unique_ptr<juce::Component> newContent, juce::Component* newAnchor);
    static void hide (int delayMs);
    static void stopHideTimer();

    /** Null before anything was shown. */
    [[nodiscard]] static juce::Component* getContent();

    [[nodiscard]] const juce::CriticalSection& getLock() const override { return findLock (anchor); }
    [[nodiscard]] KERVHistory* getHistory() const override { return findHistory (anchor); }

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override { stopTimer(); }
    void mouseExit (const juce::MouseEvent&) override { startTimer (lingerMs); }

private:
    friend Singleton;
    CompPopup();
    ~CompPopup() override;

    void setContent (std::unique_ptr<juce::Component> newContent);
    void setAnchor (juce::Component* newAnchor);
    void appearBelowAnchor();
    void fadeOut();
    void disappear();

    void timerCallback() override { fadeOut(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void componentMovedOrResized (juce::Component& component, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted (juce::Component& component) override;

    std::unique_ptr<juce::Component> content;
    juce::Component* anchor = nullptr;
    bool isShown = false;
};

} // namespace kerv
