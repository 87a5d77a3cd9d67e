/*
 * Manages a modulation source's buffers and its connections' use of them. Rendering reads the
 * buffers, so they are resized only after the connections have been detached; updateConnections()
 * then lets each one decide again whether to run. prepare() and release() share this path, and the
 * destructor follows the same order, ending the weak references where the others resize.
 */
#include "parameters/modulation/ModulationSource.h"

#include "editor/rows/ModulationSourceGUI.h"
#include "foundation/ui/SVGIcon.h"
#include "parameters/modulation/ModulationConnection.h"

namespace kerv
{
namespace
{

constexpr auto ownedKey = "owned";

} // namespace

ModulationSource::ModulationSource()
{
    setName (getStaticTypeName());
}

ModulationSource::~ModulationSource()
{
    const StateLock lock;

    // First off the audio thread, which reads this source's buffers through the running connections.
    for (auto* connection : getConnections())
        connection->detach();

    // Has to precede the update, so that the connections find a null source when they decide
    // again.
    masterReference.clear();
    updateConnections();
}

bool ModulationSource::hasConnectionTo (const ModulationTarget& target) const
{
    return std::ranges::count (getConnections(), &target, &ModulationConnection::getTarget) > 0;
}

const juce::Array<ModulationConnection*>& ModulationSource::getRunning (Readers kind) const
{
    switch (kind)
    {
        case Readers::poly: return polyConnections;
        case Readers::voiceConstant: return voiceConstantConnections;
        case Readers::mono: break;
    }

    // Mono leaves the switch by its break and ends here.
    return monoConnections;
}

ModulationSourceList* ModulationSource::getSourceList() const
{
    // Null also when the owning list is of another type.
    return dynamic_cast<ModulationSourceList*> (getOwnerList());
}

std::unique_ptr<juce::Component> ModulationSource::createComponent()
{
    return std::make_unique<ModulationSourceGUI> (*this);
}

juce::Path ModulationSource::getIconPath() const
{
    return SVGIcon::getInstance()->getIconPath (getIconName());
}

void ModulationSource::prepare (double, int blockSize)
{
    resizeBuffers (blockSize);
}

void ModulationSource::release()
{
    // A size of zero empties both buffers.
    resizeBuffers (0);
}

void ModulationSource::resizeBuffers (int numSamples)
{
    for (auto* connection : getConnections())
        connection->detach();

    polyBuffer.assign (numSamples, 0.0);
    getBuffer().assign (numSamples, 0.0);
    updateConnections();
}

void ModulationSource::updateConnections()
{
    for (auto* connection : lastFirst (getConnections()))
        connection->update();
}

void ModulationSource::aboutToBeTrashed (KERVHistory* history)
{
    AudioItem::aboutToBeTrashed (history);

    if (history == nullptr)
        return;

    // Disconnecting also removes an owned source left without connections. The flag marks this one
    // as already on its way out, and returns to its former value at the end of the scope.
    const juce::ScopedValueSetter guard (isBeingTrashed, true);
    removeAllConnections (history);
}

void ModulationSource::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    xml.setAttribute (ownedKey, isOwned());
    AudioItem::writeXmlAttributes (xml, mode);
}

void ModulationSource::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    // A missing attribute reads as false, which leaves the source not owned.
    setOwned (xml.getBoolAttribute (ownedKey));
    AudioItem::readXmlAttributes (xml, mode, history);
}

} // namespace kerv
