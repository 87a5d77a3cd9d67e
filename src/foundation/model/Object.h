#pragma once

namespace kerv
{

/** A common root, so that code holding any model object can ask what it is with a dynamic cast. */
class Object
{
public:
    virtual ~Object() = default;
};

} // namespace kerv
