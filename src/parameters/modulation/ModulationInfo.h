#pragma once

#include "parameters/modulation/ModulationConnectionSource.h"
#include "parameters/modulation/ModulationSourceList.h"

namespace kerv
{

/** Says where connections are kept and which sources are on offer. Message thread.

    An owner fills it in for a chain or an element, which hands it down to its parameters. It refers to everything
    weakly, and listens to the connection source.
*/
class ModulationInfo : public juce::ChangeListener
{
public:
    ModulationInfo() = default;
    ~ModulationInfo() override;

    void setConnectionSource (ModulationConnectionSource* source);
    void addSourceList (ModulationSourceList& list);
    void addSourceCreator (ModulationSourceListDescript& creator);

    /** Adopts the other's connection source and adds its lists and creators. */
    void takeOver (const ModulationInfo& other);

    /** Drops the connection source, and the lists and creators that the other has. */
    void release (const ModulationInfo& other);
    void replace (const ModulationInfo& other);

    [[nodiscard]] ModulationConnectionSource* getConnectionSource() const { return connectionSource; }

    /** The ones that still exist. */
    [[nodiscard]] juce::Array<ModulationSourceList*> getSourceLists() const;
    [[nodiscard]] juce::Array<ModulationSourceListDescript*> getSourceCreators() const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    virtual void infoChanged() {}

private:
    void follow (ModulationConnectionSource* source);

    juce::WeakReference<ModulationConnectionSource> connectionSource;
    juce::Array<juce::WeakReference<ModulationSourceList>> sourceLists;
    juce::Array<juce::WeakReference<ModulationSourceListDescript>> sourceCreators;

    JUCE_DECLARE_NON_COPYABLE (ModulationInfo)
};

} // namespace kerv
