#pragma once

// A service the module router disposes of together with its binding.
class IService {
public:
    virtual ~IService() = default;
    virtual void dispose() = 0;
};
