#pragma once

#include "ormelin/pool/PoolObject.h"

namespace ormelin {

// Lends finished display objects by an id that names their look. It never builds, resets or disposes them.
class PoolController : public Singleton<PoolController> {
public:
    using Singleton::Singleton;

    // The oldest available object of the id, now taken; null when there is none.
    template <class T>
    std::shared_ptr<T> getObjectById(std::string_view id)
    {
        return std::dynamic_pointer_cast<T>(take(id));
    }

    // Gives the object back when it is taken at once, else null.
    template <class T>
    std::shared_ptr<T> addObject(std::string_view id, std::shared_ptr<T> object, bool isTaken = false)
    {
        pool_[std::string(id)].push_back({object, !isTaken});
        return isTaken ? object : nullptr;
    }

    // An available object of the id, or else a new one from `build`; taken either way.
    template <class Build>
    auto lend(std::string_view id, Build build)
    {
        const auto object = getObjectById<typename decltype(build())::element_type>(id);
        return object ? object : addObject(id, build(), true);
    }

    void releaseObject(std::string_view id, const std::shared_ptr<Owner>& object);
    bool isThereAnyObjectAvailable(std::string_view id);

    // Forgets every object. One that is lent stays with its user.
    void clean();

private:
    PoolObject* findAvailable(std::string_view id);
    std::shared_ptr<Owner> take(std::string_view id);

    std::map<std::string, std::vector<PoolObject>> pool_;
};

} // namespace ormelin
