/*
 * Answers a request for a type from a stack of active modules. Starting a module gathers its
 * imports' exported bindings and its own into one list. resolve then looks through kept objects
 * and bindings, and build runs a binding's factory, which may call back into the injector for its
 * dependencies. Kept objects refer to their binding by index, so the list must not change after
 * the start. Per-page objects also carry a mark: beginPage and endPage bracket the build of a
 * page, and releasePage follows once the page has gone.
 */
#include "app/shared/router/injector.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "app/shared/router/module.h"

// __cxa_demangle allocates the name with malloc, so it is copied into the QString and then freed.
// When demangling fails the mangled name is used instead, and freeing null does nothing.
QString demangledTypeName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : mangled);
    std::free(name);
    return result;
}

bool Binding::answersType(std::type_index type) const {
    return std::any_of(answers.begin(), answers.end(),
                       [type](const auto& answer) { return answer.first == type; });
}

// The stored converter matters because an interface may sit at another offset inside the object.
// get casts the void pointer straight to the asked type, so it must already point at that part.
std::shared_ptr<void> Binding::as(std::type_index type, const std::shared_ptr<void>& object) const {
    for (const auto& answer : answers) {
        if (answer.first == type) return answer.second(object);
    }
    return nullptr;
}

struct Injector::Active {
    std::shared_ptr<Module> module;
    std::vector<Binding> bindings;
    struct Kept {
        // Index into bindings of the same Active.
        int binding;
        std::shared_ptr<void> object;
        quint64 page;  // the page a per-page object belongs to; 0 for the module's own
    };
    // Kept objects, in the order they were built.
    std::vector<Kept> retained;
};

Injector::Injector() = default;

Injector::~Injector() { disposeAll(); }

void Injector::startModule(const std::shared_ptr<Module>& module) {
    auto active = std::make_unique<Active>();
    active->module = module;
    const auto imports = module->imports();
    // resolve takes the first binding that answers, so walking the imports backwards lets the last
    // import win when two export the same type.
    for (auto it = imports.rbegin(); it != imports.rend(); ++it) {
        for (Binding& binding : (*it)->binds()) {
            if (binding.exported) active->bindings.push_back(std::move(binding));
        }
    }
    for (Binding& binding : module->binds()) {
        if (!binding.exported) active->bindings.push_back(std::move(binding));
    }
    // The module goes on the stack before its singletons are built: their factories resolve
    // through active_, and build keeps an object just for a module it finds there.
    active_.push_back(std::move(active));
    Active& started = *active_.back();
    try {
        for (int i = 0; i < static_cast<int>(started.bindings.size()); ++i) {
            const Binding& binding = started.bindings[i];
            if (binding.kind != Binding::Kind::singleton) continue;
            // An earlier singleton may have asked for this one as a dependency. Building it again
            // would leave two objects of one singleton.
            const bool kept = std::any_of(started.retained.begin(), started.retained.end(),
                                          [i](const Active::Kept& r) { return r.binding == i; });
            if (!kept) build(started, i, binding.answers.front().first);
        }
    } catch (...) {
        disposeModule(module.get());
        throw;
    }
}

void Injector::disposeModule(const Module* module) {
    const auto found = std::find_if(active_.begin(), active_.end(),
                                    [module](const auto& a) { return a->module.get() == module; });
    if (found == active_.end()) return;
    // Taken off the stack before disposal starts, so a dispose that asks the injector does not get
    // an object of the ending module.
    std::unique_ptr<Active> ending = std::move(*found);
    active_.erase(found);
    // Newest first, so an object goes before the ones it was built from.
    for (auto it = ending->retained.rbegin(); it != ending->retained.rend(); ++it) {
        const Binding& binding = ending->bindings[it->binding];
        if (binding.dispose) binding.dispose(it->object);
    }
}

quint64 Injector::beginPage() {
    // Marks start at 1 because 0 stands for the module's own objects. Nested builds stack up:
    // while page 5 is built inside page 4 new objects belong to 5, and endPage gives the turn back
    // to 4.
    building_.push_back(++lastPage_);
    return lastPage_;
}

void Injector::endPage() {
    if (!building_.empty()) building_.pop_back();
}

void Injector::releasePage(quint64 page) {
    for (auto& active : active_) {
        // Objects leave the kept list before any dispose runs, so the list is not being walked
        // while foreign code executes.
        std::vector<Active::Kept> released;
        auto& retained = active->retained;
        for (auto it = retained.begin(); it != retained.end();) {
            if (it->page == page) {
                released.push_back(std::move(*it));
                it = retained.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = released.rbegin(); it != released.rend(); ++it) {
            const Binding& binding = active->bindings[it->binding];
            if (binding.dispose) binding.dispose(it->object);
        }
    }
}

void Injector::disposeAll() {
    while (!active_.empty()) disposeModule(active_.back()->module.get());
}

bool Injector::isActive(const Module* module) const {
    return std::any_of(active_.begin(), active_.end(),
                       [module](const auto& a) { return a->module.get() == module; });
}

QStringList Injector::buildEveryBinding(const Module* module) {
    QStringList failures;
    const auto found = std::find_if(active_.begin(), active_.end(),
                                    [module](const auto& a) { return a->module.get() == module; });
    if (found == active_.end()) return failures;
    // Copies: building may start other modules and move the list of active ones.
    const std::vector<Binding> bindings = (*found)->bindings;
    for (const Binding& binding : bindings) {
        try {
            resolve(binding.answers.front().first);
        } catch (const std::exception& e) {
            failures << binding.typeName + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return failures;
}

std::shared_ptr<void> Injector::resolve(std::type_index type) {
    for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
        Active& active = **it;
        // Per-page objects first, the newest page's first; a page being built gets its own,
        // never another page's.
        for (auto kept = active.retained.rbegin(); kept != active.retained.rend(); ++kept) {
            // While page 2 is being built, an object of page 1 is skipped and the search goes on
            // to build one for page 2.
            if (kept->page == 0 || (!building_.empty() && kept->page != building_.back())) continue;
            const Binding& binding = active.bindings[kept->binding];
            if (binding.answersType(type)) return binding.as(type, kept->object);
        }
        for (const Active::Kept& kept : active.retained) {
            const Binding& binding = active.bindings[kept.binding];
            if (kept.page == 0 && binding.answersType(type)) return binding.as(type, kept.object);
        }
        // Objects of factory bindings are not kept, which is why repeated requests for them come
        // down to this loop.
        for (int i = 0; i < static_cast<int>(active.bindings.size()); ++i) {
            if (active.bindings[i].answersType(type)) return build(active, i, type);
        }
    }
    throw BindNotFoundException(demangledTypeName(type.name()));
}

std::shared_ptr<void> Injector::build(Active& owner, int bindingIndex, std::type_index type) {
    // Copies: building may start other objects of the same module and grow its lists.
    const Binding binding = owner.bindings[bindingIndex];
    // Just an address to compare with later; owner itself may be gone once the factory has run.
    const Module* module = owner.module.get();
    // A binding is tracked by its first type, so a cycle is caught even when it comes back through
    // one of its interfaces.
    const std::type_index own = binding.answers.front().first;
    if (std::find(resolving_.begin(), resolving_.end(), own) != resolving_.end()) {
        throw AppException(QStringLiteral("Dependência circular ao criar %1.").arg(binding.typeName));
    }
    resolving_.push_back(own);
    std::shared_ptr<void> object;
    try {
        object = binding.make(*this);
    } catch (...) {
        // Without this a later retry would be taken for a cycle.
        resolving_.pop_back();
        throw;
    }
    resolving_.pop_back();
    if (binding.kind != Binding::Kind::factory) {
        // The module may have ended while the factory ran (a failing start).
        for (auto& active : active_) {
            if (active->module.get() == module) {
                // A per-page object asked for outside a page build gets mark 0 and lives as long
                // as its module.
                const bool ofPage = binding.kind == Binding::Kind::perPage && !building_.empty();
                active->retained.push_back({bindingIndex, object, ofPage ? building_.back() : 0});
                break;
            }
        }
    }
    return binding.as(type, object);
}
