#pragma once

#include "parameters/model/ParameterSource.h"

namespace kerv
{

/** A named, ordered list of parameters, as a host and the presets see them.

    It is filled while its owner is built, and can be read on any thread from then on.
*/
class ParameterList final : public ParameterSource, public SimpleNamableObject
{
public:
    static constexpr auto xmlTag = "parameters";

    explicit ParameterList (const juce::String& name);

    /** Lists a parameter that lives elsewhere, or takes one over. An empty name stands for its display name. */
    void add (Parameter& parameter, const juce::String& name = {}) { insert (-1, parameter, name); }
    void add (std::unique_ptr<Parameter> parameter, const juce::String& name = {});
    void insert (int index, Parameter& parameter, const juce::String& name = {});

    /** Only a parameter that the list has taken over can be deleted. */
    void remove (const juce::String& name, bool deleteParameter);

    /** Forgets every parameter without deleting any. */
    void clearQuick();

    [[nodiscard]] int size() const { return parameters.size(); }
    [[nodiscard]] int getNumParameters() const override { return size(); }
    [[nodiscard]] Parameter* getParameter (int index) const override { return parameters[index]; }
    [[nodiscard]] Parameter* findParameter (const juce::String& name) const { return parameters[names.indexOf (name)]; }
    [[nodiscard]] std::vector<Parameter*> getParameters() const { return getAllParameters(); }
    [[nodiscard]] int indexOf (Parameter* parameter) const { return parameters.indexOf (parameter); }

    /** The name it was listed under; empty for what is not in the list. */
    [[nodiscard]] juce::String getParameterName (int index) const { return names[index]; }
    [[nodiscard]] juce::String getParameterName (Parameter* parameter) const { return names[indexOf (parameter)]; }

    void writeXml (juce::XmlElement& parent, XmlMode mode) const;

    /** Without an element of this list, the parameters look for theirs directly in the parent. */
    void readXml (const juce::XmlElement& parent, XmlMode mode, KERVHistory* history);

private:
    [[nodiscard]] const juce::XmlElement& findOwnXml (const juce::XmlElement& parent) const;

    juce::Array<Parameter*> parameters;
    juce::StringArray names;
    juce::OwnedArray<Parameter> ownedParameters;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterList)
};

} // namespace kerv
