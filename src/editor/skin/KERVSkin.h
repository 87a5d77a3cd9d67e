#pragma once

#include "editor/skin/Skin.h"

namespace kerv
{

class Parameter;

/** The product's skin, whose comps show and change the parameters they are named after. Message thread. */
class KERVSkin final : public Skin
{
public:
    KERVSkin();

    /** To be called after each load. Of several comps with a parameter's name, the last is bound. */
    void bindParameters (const std::vector<Parameter*>& parameters);

    /** Binds every comp of that name, which by default is the parameter's. */
    void bindParameter (Parameter& parameter, const juce::String& name = {});
    void bindParametersByIndex (const std::vector<Parameter*>& parameters);
    void setParameterIndexFor (int index, const juce::String& name);

private:
    [[nodiscard]] std::unique_ptr<SkinComp> createComp() override;
};

} // namespace kerv
