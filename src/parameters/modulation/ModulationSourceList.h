#pragma once

#include "foundation/model/IconSource.h"
#include "foundation/model/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

class KERVHistory;
class ModulationConnection;
class ModulationSource;
class ModulationTarget;

/** A list of sources that targets can be connected to. Message thread. */
class ModulationSourceList : public virtual NamedObject, public IconSource
{
public:
    [[nodiscard]] virtual int getNumSources() const = 0;

    /** Null outside the list. */
    [[nodiscard]] virtual ModulationSource* getSource (int index) const = 0;

    /** Adds a source built from its saved element; null when the element is of another kind. */
    virtual ModulationSource* addSourceFromXml (const juce::XmlElement& xml, KERVHistory* history) = 0;

    /** Both are called whenever a connection of one of the sources is updated. */
    virtual void sourceChanged (ModulationSource&) {}
    virtual void connectionChanged (ModulationConnection&) {}

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSourceList)
};

/** Describes the kinds of source that a parameter's menu offers to create, and creates them. Message thread. */
class ModulationSourceListDescript
{
public:
    struct SourceType
    {
        juce::String name, iconName;
    };

    virtual ~ModulationSourceListDescript() = default;

    [[nodiscard]] virtual std::vector<SourceType> getSourceTypes() const { return {}; }

    /** Adds a new source to a list that owns it. The component is there to find the history from. */
    virtual ModulationSource* addSource (int /*type*/, ModulationTarget&, juce::Component* /*from*/) { return nullptr; }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSourceListDescript)
};

} // namespace kerv
