#pragma once

#include "foundation/model/NamableObject.h"
#include "foundation/model/XmlAble.h"

namespace kerv
{

class XmlAbleFactory;

/** A persistent object that remembers the factory that made it. */
class XmlAbleFactoryProduct : public virtual XmlAble, public virtual NamableObject
{
public:
    static constexpr auto defaultIconName = "star";

    void setFactory (XmlAbleFactory* newFactory);

    /** Null once the factory is gone. */
    [[nodiscard]] XmlAbleFactory* getFactory() const { return factory.get(); }

    /** The factory's icon. */
    [[nodiscard]] virtual juce::String getIconName() const;

private:
    juce::WeakReference<XmlAbleFactory> factory;
};

} // namespace kerv
