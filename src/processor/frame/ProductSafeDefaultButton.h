#pragma once

#include "processor/frame/Product.h"

namespace kerv
{

/** The row of the settings panel that saves the default state. Message thread. */
class Product::SafeDefaultButton final : public juce::ButtonPropertyComponent
{
public:
    explicit SafeDefaultButton (Product& productToSave);

    [[nodiscard]] juce::String getButtonText() const override { return "save"; }
    void buttonClicked() override;

private:
    juce::WeakReference<Product> product;
};

} // namespace kerv
