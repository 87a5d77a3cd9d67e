#pragma once

#include "editor/skin/SkinComp.h"
#include "parameters/model/Parameter.h"

namespace kerv
{

/** A skin comp whose value is a parameter's. Unbound, it is only drawn. Message thread. */
class KERVSkinComp final : public SkinComp, private Parameter::Listener
{
public:
    using SkinComp::SkinComp;
    ~KERVSkinComp() override;

    /** The parameter takes the comp's title and help for its own texts. Null unbinds. */
    void bindParameter (Parameter* newParameter);
    [[nodiscard]] Parameter* getParameter() const { return parameter.get(); }

    void setValue (double newValue) override;
    [[nodiscard]] double getValue() const override;
    [[nodiscard]] double getDefaultValue() const override;
    [[nodiscard]] std::unique_ptr<juce::Component> createControl() override;

private:
    void parameterChanged (Parameter&) override { sendChangeMessage(); }

    juce::WeakReference<Parameter> parameter;
};

} // namespace kerv
