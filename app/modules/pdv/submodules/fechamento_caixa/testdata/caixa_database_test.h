/*
 * Gives the cash tests one fixture that writes rows straight into the tables with SQL and reads
 * totals back through the controller, and a second one that adds a window for screen tests. The
 * insert helpers go around the services, so a test picks the exact times, values and ids itself.
 * The services and the controller are members built in declaration order, and the later ones use
 * the earlier ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "app/app_schema.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

// The cash screens' tests: the application's tables on a real file, this device "d1", the
// clock on 3 January 2026 12:00, the receipt service over in-memory settings (a printer is
// captured on loopback where a test gives one) and the totals controller over them.
namespace caixa_database_test {

// Every moment lies in January 2026, in local time: dia(3, 12) is 3 January 2026 at 12:00.
inline QDateTime dia(int d, int hora, int minuto = 0) { return QDateTime(QDate(2026, 1, d), QTime(hora, minuto)); }

// Keeps the permissions in a public optional, so a test can set or read them directly. Until
// something is stored, get returns nullopt.
class PermissoesEmMemoria : public IPermissoesService {
public:
    std::optional<PermissoesDto> get() override { return permissoes; }
    // The assignment yields the optional itself, so the dereference returns what was just stored.
    PermissoesDto saveOrUpdate(const PermissoesDto& p) override { return *(permissoes = p); }
    std::optional<PermissoesDto> permissoes;
};

class CaixaDatabaseTest : public AppDatabaseTest {
protected:
    // The base fixture runs first. The device id given here must equal the 'd1' written by the
    // inserts below, or the controller would be working for another device than the rows.
    void SetUp() override {
        AppDatabaseTest::SetUp();
        base.setIdDispositivo(QStringLiteral("d1"));
        controller.setDispositivo(QStringLiteral("d1"), QStringLiteral("Caixa 1"));
    }

    // The creation time is set to the opening time. Leaving out fechamento binds the column from a
    // null QDateTime, for a session not closed yet.
    void sessao(const QString& id, const QDateTime& abertura, const QDateTime& fechamento = {}) {
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura, "
                      "data_fechamento, id_dispositivo) VALUES (?, ?, ?, ?, 'd1')",
                      {id, BaseDtoTime::toColumn(abertura), BaseDtoTime::toColumn(abertura),
                       BaseDtoTime::toColumn(fechamento)});
    }

    // A total stored when the session was closed.
    void totalFechado(const QString& idSessao, EnumFormaPagamento forma, double valor) {
        // The counter is static, so it runs on across the tests of one process. The ids t-1, t-2
        // and so on stay distinct, but a test can't count on a given number.
        static int n = 0;
        db()->execute("INSERT INTO fechamento_caixa_forma_pagamento (id_fechamento_caixa_forma_pagamento, "
                      "data_hora_criado, id_fechamento_caixa, forma_pagamento, valor, id_dispositivo) "
                      "VALUES (?, ?, ?, ?, ?, 'd1')",
                      {QStringLiteral("t-%1").arg(++n), BaseDtoTime::toColumn(dia(1, 0)), idSessao,
                       EnumFormaPagamentoExtension::value(forma), valor});
    }

    // The value is bound as given, so a deposit is passed positive.
    void suprimento(double valor, const QDateTime& quando) {
        static int n = 0;
        db()->execute("INSERT INTO suprimento (id_suprimento, data_hora_criado, valor, id_dispositivo) "
                      "VALUES (?, ?, ?, 'd1')",
                      {QStringLiteral("s-%1").arg(++n), BaseDtoTime::toColumn(quando), valor});
    }

    // Returns the first cash total of the current session, or -1 when the list has none, which
    // keeps a missing total apart from a total of 0. The session must already be loaded, since
    // current() is dereferenced without a check.
    double dinheiro() const {
        for (const auto* total : controller.current()->formasPagamento())
            if (total->formaPagamento == EnumFormaPagamento::dinheiro) return total->valor();
        return -1;
    }

    ManualClock relogio{dia(3, 12)};
    BaseCentralizadaDeTeste base;
    comprovante_fixture::Servico recibos;
    // Built over the local repositories and shared with the controller below, so a test that calls
    // the service directly works on the same object as the controller.
    std::shared_ptr<FechamentoCaixaService> service = std::make_shared<FechamentoCaixaService>(
        std::make_shared<FechamentoCaixaRepositoryLocal>(),
        FechamentoCaixaService::Fontes{std::make_shared<SuprimentoRepositoryLocal>(),
                                       std::make_shared<SangriaRepositoryLocal>(),
                                       std::make_shared<VendaRepositoryLocal>()});
    std::shared_ptr<PermissoesEmMemoria> permissoes = std::make_shared<PermissoesEmMemoria>();
    // The receipt service is handed over as an aliasing shared_ptr with an empty owner: it points
    // at recibos.servico but never deletes it. This holds because recibos is declared before the
    // controller and so is destroyed after it. Moving recibos, service or permissoes below this
    // member would let the controller read them before they are built.
    FechamentoCaixaController controller{
        {service,
         std::make_shared<ComprovantesCaixaService>(
             std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico), recibos.impressora,
             recibos.comprovantes),
         permissoes, nullptr}};


    // The value is stored with the sign it is given, so 20 taken out of the drawer is passed as
    // -20. Another dispositivo writes a row that belongs to a different device.
    void sangria(double valor, const QDateTime& quando, const QString& dispositivo = QStringLiteral("d1")) {
        static int n = 0;
        db()->execute("INSERT INTO sangria (id_sangria, data_hora_criado, valor, id_dispositivo) VALUES (?, ?, ?, ?)",
                      {QStringLiteral("sg-%1").arg(++n), BaseDtoTime::toColumn(quando), valor, dispositivo});
    }

    // A finished sale of this device paid with one method.
    void venda(const QString& id, EnumFormaPagamento forma, double valor, const QDateTime& quando, double troco = 0) {
        // Each sale gets the next code, whatever its id, and the count goes on from test to test.
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"codigo_dispositivo", 1},
                                    {"id_dispositivo", "d1"}, {"valor_troco", troco},
                                    {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        // The payment's id is derived from the sale's, so sale "v1" gets payment "v1-p". The
        // payment keeps valor in full; troco is stored on the sale only and isn't subtracted here.
        VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                   {{"id_venda_forma_pagamento", id + "-p"}, {"id_venda", id},
                                    {"forma_pagamento", EnumFormaPagamentoExtension::value(forma)}, {"valor", valor},
                                    {"id_dispositivo", "d1"}, {"data_hora_criado", BaseDtoTime::toColumn(quando)}});
    }

    // A second receipts service over the same recibos, for tests that call it without the
    // controller. It borrows recibos.servico in the same non-owning way.
    std::shared_ptr<ComprovantesCaixaService> comprovantesCaixa = std::make_shared<ComprovantesCaixaService>(
        std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico), recibos.impressora,
        recibos.comprovantes);
};

// The same with the themed main window at `tamanho`, for the cash screens and dialogs.
class CaixaTelaTest : public CaixaDatabaseTest {
protected:
    // The theme is applied before the window is created, so the widgets start out with it. The
    // plain page named "PaginaPdv" stands in for the cash screen that dialogs and pages open over.
    void SetUp() override {
        CaixaDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("PaginaPdv"));
        janela->replaceAll(pagina, QStringLiteral("/pdv/"));
        ScreenTest::showAt(janela.get(), tamanho());
    }

    // Dialogs are closed and pending events handled while the window still exists. The window goes
    // next, and the database last, so no widget outlives the data it may read.
    void TearDown() override {
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        CaixaDatabaseTest::TearDown();
    }

    // Called from SetUp rather than from a constructor, so an override in a derived fixture takes
    // effect and gives its tests another window size.
    virtual QSize tamanho() const { return ScreenTest::kLandscape; }
    // Valid only between SetUp and TearDown, while janela is set.
    QWidget* pagina() const { return janela->currentPage(); }

    std::unique_ptr<MainWindow> janela;
};

}  // namespace caixa_database_test
