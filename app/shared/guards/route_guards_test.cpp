#include <gtest/gtest.h>

#include <stdexcept>

#include "app/shared/guards/bloqueio_autoatendimento_guard.h"
#include "app/shared/guards/operador_logado_guard.h"
#include "testing/temp_folder.h"

namespace {

// The login guard logs a failing read: into a folder of the test's own.
class RouteGuardsTest : public WorkingFolderTest {};

// The state the guards read, set by each case; a failing read stands for the operators'
// table that cannot be read.
class NavigationState : public INavigationState {
public:
    bool logado = true;
    bool quiosque = false;
    bool falhaLeitura = false;
    bool verificaOperadorLogado() const override {
        if (falhaLeitura) throw std::runtime_error("no such table: operador");
        return logado;
    }
    bool autoatendimentoAtivo() const override { return quiosque; }
};

TEST_F(RouteGuardsTest, TheLoginGuardLetsOnlyTheLoginPagesOpenWhileNobodyIsLoggedIn) {
    struct Case {
        const char* path;
        bool logado;
        bool falhaLeitura;
        bool abre;
    };
    const Case cases[] = {
        {"/produto/", true, false, true},
        {"/produto/", false, false, false},
        {"/operador/login", false, false, true},
        {"/operador/login/", false, false, true},
        {"/operador/recuperar_senha/codigo", false, false, true},
        // Only the page itself and what lies under it, not a path that merely begins alike.
        {"/operador/loginx", false, false, false},
        {"/operador/", false, false, false},
        // A table that cannot be read never opens a guarded page.
        {"/produto/", true, true, false},
        {"/operador/login", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto state = std::make_shared<NavigationState>();
        state->logado = c.logado;
        state->falhaLeitura = c.falhaLeitura;
        const OperadorLogadoGuard guard(state);
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(guard.canActivate(path), c.abre);
        if (c.abre) {
            EXPECT_NO_THROW(guard.pre(path));
        } else if (c.falhaLeitura) {
            // The read's own failure reaches the navigation's caller.
            EXPECT_THROW(guard.pre(path), std::runtime_error);
        } else {
            EXPECT_THROW(guard.pre(path), OperadorNaoLogadoException);
        }
    }
}

TEST_F(RouteGuardsTest, TheKioskGuardReadsTheKioskAtEachNavigation) {
    auto state = std::make_shared<NavigationState>();
    const BloqueioAutoatendimentoGuard guard(state);
    EXPECT_TRUE(guard.canActivate(QStringLiteral("/produto/")));
    EXPECT_NO_THROW(guard.pre(QStringLiteral("/produto/")));
    state->quiosque = true;
    EXPECT_FALSE(guard.canActivate(QStringLiteral("/produto/")));
    EXPECT_THROW(guard.pre(QStringLiteral("/produto/")), BloqueioAutoatendimentoException);
    state->quiosque = false;
    EXPECT_TRUE(guard.canActivate(QStringLiteral("/produto/")));
}

}  // namespace
