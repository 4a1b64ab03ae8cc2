#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/shared/router/binding.h"
#include "pkg_utils/exceptions/app_exception.h"

class Module;

// No active module binds the asked type.
class BindNotFoundException : public AppException {
public:
    explicit BindNotFoundException(const QString& typeName)
        : AppException(QStringLiteral("Nenhum vínculo encontrado para o tipo %1.").arg(typeName)),
          typeName_(typeName) {}
    const QString& typeName() const { return typeName_; }

private:
    QString typeName_;
};

// The objects of the active modules, resolved by type. Modules are searched from the most
// recently started back to the first; within one, a retained object answering the type comes
// first, then the first binding answering it (imported modules' exported bindings in front,
// the last import first, then the module's own in list order).
class Injector {
public:
    Injector();
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <typename T>
    std::shared_ptr<T> get() {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }
    // As get, none when no active module binds the type: a collaborator bound only once its
    // feature is, whose absence the caller handles. A bound type whose own dependency is
    // missing is a wiring fault, and still throws rather than reading as "not bound".
    template <typename T>
    std::shared_ptr<T> getIfBound() {
        try {
            return get<T>();
        } catch (const BindNotFoundException& e) {
            if (e.typeName() != demangledTypeName(typeid(T))) throw;
            return nullptr;
        }
    }

    // Adds the module on top of the active ones and builds its start-up singletons. A failure
    // leaves the module inactive and reaches the caller.
    void startModule(const std::shared_ptr<Module>& module);
    // Ends the module: every kept object that offers dispose is disposed, then forgotten.
    void disposeModule(const Module* module);
    void disposeAll();
    bool isActive(const Module* module) const;
    // Asks for each binding of the active module (its imported ones included) by its own
    // class, as a page would; answers, for each one that cannot be built, its class and why.
    // The binding test walks every module with it, so that a missing binding fails a test
    // instead of a page. Nothing for a module that is not active.
    QStringList buildEveryBinding(const Module* module);
    int activeCount() const { return static_cast<int>(active_.size()); }

    // The page about to be built: per-page objects made until endPage belong to it (pages
    // built inside another page's build belong to the innermost). Answers the page's mark.
    quint64 beginPage();
    void endPage();
    // The page has closed: its per-page objects are disposed and forgotten, so the next
    // request builds them afresh.
    void releasePage(quint64 page);

private:
    struct Active;
    std::shared_ptr<void> resolve(std::type_index type);
    std::shared_ptr<void> build(Active& owner, int bindingIndex, std::type_index type);

    std::vector<std::unique_ptr<Active>> active_;
    std::vector<std::type_index> resolving_;
    std::vector<quint64> building_;
    quint64 lastPage_ = 0;
};
