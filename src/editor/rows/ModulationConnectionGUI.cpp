#include "editor/rows/ModulationConnectionGUI.h"

#include "editor/rows/ModulationHighlight.h"
#include "foundation/model/WhileAlive.h"
#include "foundation/ui/Units.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{
namespace
{

juce::String getIconNameOf (const ModulationNode* end)
{
    return end != nullptr ? end->getIconName() : juce::String();
}

void removeUndoably (ModulationConnection& connection)
{
    if (auto* history = connection.getHistory())
        connection.remove (true, beginTransaction (history, ModulationTarget::removeTransaction));
}

} // namespace

ModulationConnectionGUI::ModulationConnectionGUI (ModulationConnection& connectionToShow)
    : connection (&connectionToShow),
      targetIcon (getIconNameOf (connectionToShow.getTarget())),
      sourceIcon (getIconNameOf (connectionToShow.getSource())),
      muteButton (connectionToShow),
      depthSlider (connectionToShow.depth, "depth"),
      lagSlider (connectionToShow.lag.speed, "lag")
{
    for (auto* child : std::initializer_list<Component*> { &targetIcon, &sourceIcon, &sourceName, &targetName,
                                                           &muteButton, &polyButton, &depthSlider, &lagSlider,
                                                           &voiceConstantButton, &deleteButton })
        addAndMakeVisible (child);

    connectButtons();
    addMouseListener (this, true);
    connectionToShow.addChangeListener (this);

    setSize (getWidth(), units::row);
    refresh();
}

ModulationConnectionGUI::~ModulationConnectionGUI()
{
    if (connection == nullptr)
        return;

    // A row that goes while it is under the mouse gets no exit.
    highlight (false);
    connection->hideOverlays();
    connection->removeChangeListener (this);
}

void ModulationConnectionGUI::connectButtons()
{
    sourceIcon.onClick = whileAlive (*connection, [this] (auto& shown) { togglePanelOf (shown.getSource()); });
    sourceName.onClick = sourceIcon.onClick;
    targetName.onClick = whileAlive (*connection, [this] (auto& shown) { togglePanelOf (shown.getTarget()); });

    polyButton.onClick = whileAlive (*connection, [] (auto& shown) { shown.setPoly (! shown.isPoly()); });
    voiceConstantButton.onClick =
        whileAlive (*connection, [] (auto& shown) { shown.setVoiceConstant (! shown.isVoiceConstant()); });
    deleteButton.onClick = whileAlive (*connection, &removeUndoably);
}

void ModulationConnectionGUI::paint (juce::Graphics& g)
{
    LumetLook::fillBackgroundBox (g, getLocalBounds().toFloat());
}

void ModulationConnectionGUI::paintOverChildren (juce::Graphics& g)
{
    if (connection != nullptr && connection->isHighlighted())
        paintModulationHighlight (g, *this);
}

void ModulationConnectionGUI::resized()
{
    constexpr int numSquares = 6, numWideOnes = 3;
    const auto wide = std::max (0, (getWidth() - numSquares * units::row) / numWideOnes);
    auto area = getLocalBounds().withHeight (units::row);

    deleteButton.setBounds (area.removeFromRight (units::row));
    targetIcon.setBounds (area.removeFromLeft (units::row));
    sourceIcon.setBounds (area.removeFromLeft (units::row));
    sourceName.setBounds (area.removeFromLeft (wide));
    muteButton.setBounds (area.removeFromLeft (units::row));
    polyButton.setBounds (area.removeFromLeft (units::row));
    depthSlider.setBounds (area.removeFromLeft (wide));
    lagSlider.setBounds (area.removeFromLeft (wide));
    voiceConstantButton.setBounds (area.removeFromLeft (units::row));
}

void ModulationConnectionGUI::togglePanelOf (ModulationNode* end)
{
    if (end != nullptr)
        end->toggleInSlot (*this);
}

void ModulationConnectionGUI::highlight (bool shouldBeHighlighted)
{
    if (connection != nullptr)
        connection->setHighlighted (shouldBeHighlighted);
}

void ModulationConnectionGUI::refresh()
{
    repaint();

    const auto* source = connection != nullptr ? connection->getSource() : nullptr;
    const auto* target = connection != nullptr ? connection->getTarget() : nullptr;

    if (source == nullptr || target == nullptr)
        return;

    polyButton.setEnabled (connection->areBothEndsPolyphonic() && source->allowsPolyphony()
                           && target->allowsPolyphony());
    polyButton.setToggleState (connection->isPoly(), juce::dontSendNotification);

    voiceConstantButton.setEnabled (target->isPolyphonic() && target->allowsVoiceConstant()
                                    && target->allowsVoiceVarying() && source->allowsPolyphony());
    voiceConstantButton.setToggleState (connection->isVoiceConstant(), juce::dontSendNotification);

    sourceName.setButtonText (source->getName());
    targetName.setButtonText (target->getName());
}

} // namespace kerv
