#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class Injector;

// An object the module router keeps may offer this; it is called when its module ends.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void dispose() = 0;
};

// Interfaces a binding answers besides its own class, e.g. As<IProdutoService>.
template <typename... I>
struct As {};

// How one object of a module is built. The factory asks the injector for its dependencies by
// type and returns the new object; the binding then answers requests for the bound class and
// for every interface listed with it.
struct Binding {
    enum class Kind {
        lazySingleton,  // built at the first request, then kept for the module's life
        singleton,      // built when the module starts, then kept
        factory,        // a new object for every request
        perPage,        // built at the first request, kept while the page being built then
                        // lives, released when it closes: every visit gets a fresh one
    };

    Kind kind = Kind::lazySingleton;
    bool exported = false;
    QString typeName;
    // The answered types, each with the conversion of the built object's pointer to it.
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<void>(
                                               const std::shared_ptr<void>&)>>>
        answers;
    std::function<std::shared_ptr<void>(Injector&)> make;
    std::function<void(const std::shared_ptr<void>&)> dispose;

    bool answersType(std::type_index type) const;
    std::shared_ptr<void> as(std::type_index type, const std::shared_ptr<void>& object) const;

    // Marks the binding as offered to the modules that import its module (and not used by
    // the module itself).
    Binding exportedBinding() && {
        exported = true;
        return std::move(*this);
    }
};

// The readable name of a type, as the compiler spells it in the source.
QString demangledTypeName(const char* mangled);
inline QString demangledTypeName(const std::type_info& type) { return demangledTypeName(type.name()); }

namespace bind_detail {

template <typename C, typename I>
void addAnswer(Binding& binding) {
    static_assert(std::is_base_of_v<I, C> || std::is_same_v<I, C>, "bound class must derive");
    binding.answers.emplace_back(std::type_index(typeid(I)), [](const std::shared_ptr<void>& p) {
        // The stored pointer is the concrete class; convert through it so that multiple
        // inheritance adjusts the address.
        return std::shared_ptr<void>(std::static_pointer_cast<I>(std::static_pointer_cast<C>(p)));
    });
}

template <typename C, typename... I>
Binding make(Binding::Kind kind, std::function<std::shared_ptr<C>(Injector&)> factory, As<I...>) {
    Binding binding;
    binding.kind = kind;
    binding.typeName = demangledTypeName(typeid(C));
    addAnswer<C, C>(binding);
    (addAnswer<C, I>(binding), ...);
    binding.make = [factory = std::move(factory)](Injector& injector) {
        return std::shared_ptr<void>(factory(injector));
    };
    if constexpr (std::is_base_of_v<Disposable, C>) {
        binding.dispose = [](const std::shared_ptr<void>& p) {
            std::static_pointer_cast<C>(p)->dispose();
        };
    }
    return binding;
}

template <typename C>
std::function<std::shared_ptr<C>(Injector&)> defaultFactory() {
    return [](Injector&) { return std::make_shared<C>(); };
}

}  // namespace bind_detail

// Bindings of a module's list: Bind::lazySingleton<ProdutoService>(As<IProdutoService>{},
// [](Injector& i) { return std::make_shared<ProdutoService>(i.get<IProdutoRepository>()); }).
namespace Bind {

template <typename C, typename... I>
Binding lazySingleton(As<I...> as, std::function<std::shared_ptr<C>(Injector&)> factory =
                                       bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::lazySingleton, std::move(factory), as);
}
template <typename C>
Binding lazySingleton(std::function<std::shared_ptr<C>(Injector&)> factory =
                          bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::lazySingleton, std::move(factory), As<>{});
}

template <typename C, typename... I>
Binding singleton(As<I...> as, std::function<std::shared_ptr<C>(Injector&)> factory =
                                   bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::singleton, std::move(factory), as);
}
template <typename C>
Binding singleton(std::function<std::shared_ptr<C>(Injector&)> factory =
                      bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::singleton, std::move(factory), As<>{});
}

template <typename C, typename... I>
Binding factory(As<I...> as, std::function<std::shared_ptr<C>(Injector&)> factory =
                                 bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::factory, std::move(factory), as);
}
template <typename C>
Binding factory(std::function<std::shared_ptr<C>(Injector&)> factory =
                    bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::factory, std::move(factory), As<>{});
}

template <typename C, typename... I>
Binding perPage(As<I...> as, std::function<std::shared_ptr<C>(Injector&)> factory =
                                 bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::perPage, std::move(factory), as);
}
template <typename C>
Binding perPage(std::function<std::shared_ptr<C>(Injector&)> factory =
                    bind_detail::defaultFactory<C>()) {
    return bind_detail::make<C>(Binding::Kind::perPage, std::move(factory), As<>{});
}

// A ready-made object, handed to every request.
template <typename C, typename... I>
Binding instance(std::shared_ptr<C> object, As<I...> as = {}) {
    Binding binding = bind_detail::make<C>(
        Binding::Kind::singleton, [object](Injector&) { return object; }, as);
    binding.dispose = nullptr;  // the caller owns its life
    return binding;
}

}  // namespace Bind
