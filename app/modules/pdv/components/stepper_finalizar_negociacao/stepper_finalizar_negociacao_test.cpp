/*
 * Checks the fiscal step, the finishing dialog and the key holding around them, mostly by driving
 * real steps and widgets. Step tests provoke a failure by making the work throw and then read the
 * menu or choose a repair. Dialog tests register with whenShown what to do once a widget appears,
 * and then wait for the dialog's coroutine to end, so the registration has to come first. Flags
 * set inside those callbacks are checked afterwards, which also proves that the callback ran. On
 * Linux, key presses are built as X11 events and given straight to the native filters, without a
 * keyboard.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QTest>
#include <thread>
#include <atomic>
#include <QLabel>
#include <QLineEdit>

#include "app/app_module_provisorio.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_justificativa_nfce_offline_dialog.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/stepper_finalizar_negociacao_dialog.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_janela_bloqueada.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_retidas.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "testing/flow_testing.h"

#ifdef Q_OS_LINUX
#include <xcb/xproto.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#endif

namespace stepper_finalizar_negociacao_test {

// Wraps `causa` the way a failed issue arrives, so the step has to unwrap it before it can choose
// a repair.
std::exception_ptr emissao(std::exception_ptr causa) {
    return std::make_exception_ptr(ExcEmissaoNotaFiscal(causa, QStringLiteral("Falha na emissão"), true));
}
// A rejection inside the issue wrapper, with a tiny XML in place of the document; the code is what
// varies between the cases.
std::exception_ptr rejeicao(const char* codigo) {
    return emissao(std::make_exception_ptr(
        ExcRejeicao(QStringLiteral("Rejeição %1").arg(codigo), QByteArray("<nfe/>"), QString::fromLatin1(codigo))));
}

// A fiscal step of `modelo` for a company in `uf`, failed with `erro`.
std::shared_ptr<StepNotaFiscal> falhou(std::exception_ptr erro, EnumModelo modelo = EnumModelo::NFCe,
                                       QString uf = QStringLiteral("SP"), bool podePular = true) {
    StepNotaFiscal::Opcoes o;
    o.modelo = modelo;
    o.ufEmitente = std::move(uf);
    o.podePularPasso = podePular;
    // The failure is captured by copy, so a further run of the step throws the same one again.
    o.emitir = [erro](bool) { std::rethrow_exception(erro); };
    o.emitirOffline = [] {};
    o.trail.buscarCliente = [](VendaDto, bool) -> QCoro::Task<> { co_return; };
    o.trail.editarCliente = [](VendaDto) -> QCoro::Task<> { co_return; };
    auto step = std::make_shared<StepNotaFiscal>(std::move(o));
    StepperLoadingController controller(true, step, {step});
    // init passes on what the work throws, and the step is left in its error status with the
    // failure held. The non-fatal form of the check is needed because a fatal one cannot be used
    // in a function that returns a value.
    EXPECT_ANY_THROW(controller.init());
    return step;
}

using StepNotaFiscalTest = WorkingFolderTest;

// Goes through the failures as a table: what each one allows offline and the exact menu, order
// included. Skipping is allowed in these cases, so a missing "PULAR PASSO" means that offline
// issue took its place. No product service is given, which is why the product without NCM shows
// the settings entry but not "EDITAR PRODUTO".
TEST_F(StepNotaFiscalTest, EachErrorOffersItsRepairs) {
    VendaDto semCliente;
    VendaDto comCliente;
    // An engaged customer makes the difference for editing: the recipient without identification
    // offers "EDITAR CLIENTE", while the sale without a customer can just search for one.
    comCliente.cliente = VendaClienteDto();
    struct Caso {
        const char* nome;
        std::exception_ptr erro;
        EnumModelo modelo;
        const char* uf;
        bool offline;
        QStringList menu;
    } casos[] = {
        // Contingency serves only a SEFAZ out of reach, never a refused or unbuildable document.
        {"data rejection", rejeicao("778"), EnumModelo::NFCe, "SP", false,
         {"CONFIG. NFC-e", "EDITAR NCM", "COMPARTILHAR XML", "PULAR PASSO"}},
        {"service stopped", rejeicao("108"), EnumModelo::NFCe, "SP", true, {"CONFIG. NFC-e", "COMPARTILHAR XML"}},
        {"service stopped in Ceará", rejeicao("108"), EnumModelo::NFCe, "ce", false,
         {"CONFIG. NFC-e", "COMPARTILHAR XML", "PULAR PASSO"}},
        {"other rejection", rejeicao("999"), EnumModelo::NFCe, "SP", false,
         {"CONFIG. NFC-e", "COMPARTILHAR XML", "PULAR PASSO"}},
        {"NF-e never offline", rejeicao("108"), EnumModelo::NFe, "SP", false,
         {"CONFIG. NF-e", "COMPARTILHAR XML", "PULAR PASSO"}},
        {"connection failure", emissao(std::make_exception_ptr(ConnectionException(QStringLiteral("Sem conexão")))),
         EnumModelo::NFCe, "SP", true, {}},
        {"other failure", emissao(std::make_exception_ptr(AppException(QStringLiteral("Campo inválido")))),
         EnumModelo::NFCe, "SP", false, {"PULAR PASSO"}},
        {"expired certificate", emissao(std::make_exception_ptr(ExpiredCertificateException(QStringLiteral("Vencido")))),
         EnumModelo::NFCe, "SP", false, {"CONFIG. NFC-e", "PULAR PASSO"}},
        {"company data rejected", emissao(std::make_exception_ptr(ExcDadosEmpresaInvalido(QStringLiteral("IE")))),
         EnumModelo::NFCe, "SP", false, {"EDITAR DADOS DA EMPRESA", "PULAR PASSO"}},
        {"product without NCM", std::make_exception_ptr(NoNcmException(ProdutoDto())), EnumModelo::NFCe, "SP", false,
         {"CONFIG. NFC-e", "PULAR PASSO"}},
        {"recipient is the company", std::make_exception_ptr(DestinatarioMesmoDoEmitenteNotaFiscalException(comCliente)),
         EnumModelo::NFCe, "SP", false, {"BUSCAR CLIENTE", "PULAR PASSO"}},
        {"NF-e recipient without identification", std::make_exception_ptr(NFeSemAIdentificacaoDoDestinatarioException(comCliente)),
         EnumModelo::NFe, "SP", false, {"BUSCAR CLIENTE", "EDITAR CLIENTE", "PULAR PASSO"}},
        {"address missing without a customer", std::make_exception_ptr(NFeSemEnderecoDoDestinatarioException(semCliente)),
         EnumModelo::NFe, "SP", false, {"BUSCAR CLIENTE", "PULAR PASSO"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh step for each case, so no status or failure is carried over from the one before.
        const auto step = falhou(caso.erro, caso.modelo, QString::fromLatin1(caso.uf));
        EXPECT_EQ(step->podeHabilitarEmissaoOffline(), caso.offline);
        EXPECT_EQ(step->opcoesMenu(), caso.menu);
    }
    // Where the caller does not allow skipping, a failure that cannot go offline offers no skip.
    EXPECT_FALSE(falhou(rejeicao("999"), EnumModelo::NFCe, QStringLiteral("SP"), false)->opcoesMenu().contains("PULAR PASSO"));
}

// With a product service in the trail the edit entry appears. The failures are thrown bare, not
// wrapped, so the settings entry comes too; skipping keeps its default of false, which leaves
// exactly two entries.
TEST_F(StepNotaFiscalTest, AProductWithoutNcmOrCestOffersEditingTheProduct) {
    ProdutoDto produto;
    produto.descricao = QStringLiteral("Refrigerante");
    for (const std::exception_ptr& erro : {std::make_exception_ptr(NoNcmException(produto)),
                                           std::make_exception_ptr(NoCestException(produto))}) {
        StepNotaFiscal::Opcoes o;
        o.emitir = [erro](bool) { std::rethrow_exception(erro); };
        o.emitirOffline = [] {};
        // The menu tests just that the service is there, and nothing is stored in this test, so
        // its other collaborators can be null.
        o.trail.produtoService =
            std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
        auto step = std::make_shared<StepNotaFiscal>(std::move(o));
        StepperLoadingController controller(true, step, {step});
        EXPECT_ANY_THROW(controller.init());
        EXPECT_EQ(step->opcoesMenu(), (QStringList{"CONFIG. NFC-e", "EDITAR PRODUTO"}));
    }
}

// Traces the restart that has to wait: the first issue fails, the repair is chosen while that run
// is still ending, and retomar puts the new start off until runEnded. Were the start made at once,
// it would be ignored and the printing would not be reached.
TEST_F(StepNotaFiscalTest, ARepairChosenBeforeTheFailedRunHasEndedStillResumesTheFinishing) {
    VendaDto comCliente;
    comCliente.cliente = VendaClienteDto();
    // Atomic because the steps' work counts on another thread while the test reads here.
    std::atomic<int> emissoes{0};
    StepNotaFiscal::Opcoes o;
    o.modelo = EnumModelo::NFCe;
    o.ufEmitente = QStringLiteral("SP");
    o.podePularPasso = true;
    // Refused for its recipient the first time; sent once the customer was picked again.
    o.emitir = [&emissoes, comCliente](bool) {
        if (emissoes++ == 0) throw DestinatarioMesmoDoEmitenteNotaFiscalException(comCliente);
    };
    o.emitirOffline = [] {};
    o.trail.buscarCliente = [](VendaDto, bool) -> QCoro::Task<> { co_return; };
    o.trail.editarCliente = [](VendaDto) -> QCoro::Task<> { co_return; };
    auto fiscal = std::make_shared<StepNotaFiscal>(std::move(o));
    std::atomic<int> impressoes{0};
    auto imprimir = std::make_shared<StepStore>(QStringLiteral("Imprimir"), QStringLiteral("Imprimindo..."),
                                                StepStore::OnError{}, [&impressoes](StepStore&, bool) { ++impressoes; });
    StepperLoadingController stepper(true, fiscal, {fiscal, imprimir});
    // retomar finds the stepper through the step's controller and does nothing when that is null,
    // so the link has to exist before the repair.
    for (const auto& step : stepper.steps()) step->setController(&stepper);
    // The operator picks the repair the moment the failure shows on the screen, while the run
    // that failed is still ending (its end reaches the screen's thread after the failure).
    bool escolhidoDuranteARodada = false;
    QObject::connect(fiscal.get(), &StepStore::changed, &stepper, [&] {
        // Acts once, and just in the window under test: failure already visible, run not yet over.
        // Later changes, those of the second run included, fall through.
        if (!fiscal->statusError() || !stepper.running() || escolhidoDuranteARodada) return;
        escolhidoDuranteARodada = true;
        // The returned task is dropped on purpose: a QCoro coroutine goes on by itself, and the
        // outcome is read from the stepper below.
        fiscal->executarOpcao(QStringLiteral("BUSCAR CLIENTE"), nullptr);
    }, Qt::QueuedConnection);
    stepper.start();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return stepper.operacaoFinalizada(); }, 5000));
    // Without this check the test could pass by missing the window and exercising the ordinary
    // restart.
    EXPECT_TRUE(escolhidoDuranteARodada);
    // One refused issue plus one that went through. The printing step comes after the fiscal one,
    // so it runs in the second round alone.
    EXPECT_EQ(emissoes, 2);
    EXPECT_EQ(impressoes, 1);
}

// Pins both sides of the limit. "Sem internet 14" has 15 characters and passes, "Sem internet 1"
// has 14 and does not, and the same text with a leading space has 15 and passes, so the spaces
// count. Fifteen spaces are long enough but still read as an empty field.
TEST(InformarJustificativaNfceOfflineTest, AJustificationNeedsFifteenCharactersAsTyped) {
    struct Caso {
        QString texto;
        QString mensagem;
    } casos[] = {
        {QString(15, u' '), QStringLiteral("Campo obrigatório")},
        {QStringLiteral("Sem internet 14"), QString()},
        {QStringLiteral("Sem internet 1"), QStringLiteral("A justificativa deve ter no mínimo 15 caracteres.")},
        {QStringLiteral(" Sem internet 1"), QString()},
    };
    // An empty message means the text is accepted. The text is printed on a mismatch, as the cases
    // have no names.
    for (const Caso& caso : casos) EXPECT_EQ(InformarJustificativaNfceOfflineDialog::validar(caso.texto), caso.mensagem) << caso.texto.toStdString();
}

using StepperFinalizarNegociacaoTest = DialogScreenTest;

// A card standing for the finishing stepper over the page.
QWidget* sampleStepperCard() {
    // Created without a parent; the tests hand it to DialogRoute::showCard.
    auto* card = new QLabel(QStringLiteral("Emitir NFC-e"));
    card->setObjectName(QStringLiteral("StepperDeTeste"));
    return card;
}

// Runs the dialog twice, each time to a failure. The failed save must leave a button that closes;
// the rejected document must hide it and let the skip carry the run on to the printer.
TEST_F(StepperFinalizarNegociacaoTest, TheCloseButtonHidesOnTheFiscalStepAndReadsVoltarOnlyForTheSave) {
    // A failed save: the button reads "VOLTAR" and closes the dialog.
    {
        auto salvar = std::make_shared<StepStore>(QStringLiteral("Finalizar negociação"), QStringLiteral("Finalizando..."),
                                                  StepStore::OnError{},
                                                  [](StepStore&, bool) { throw AppException(QStringLiteral("Disco cheio")); });
        QString legenda;
        ScreenTest::whenShown(QStringLiteral("StepMessageError"), [&](QWidget*) {
            QAbstractButton* fechar = nullptr;
            // The error message can appear while the run is still ending, when the button is
            // disabled, and the button's update is queued as well, so the test waits for it to
            // become usable.
            ASSERT_TRUE(ScreenTest::waitFor([&] {
                fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
                return fechar && fechar->isVisible() && fechar->isEnabled();
            }));
            // Read before the click, which closes the dialog and with it the button.
            legenda = fechar->text();
            ScreenTest::saveScreenshot(QStringLiteral("stepper_finalizar_falha_salvar"));
            ScreenTest::click(fechar);
        });
        ScreenTest::await(StepperFinalizarNegociacaoDialog::show(page(), {salvar}, false));
        EXPECT_EQ(legenda, QStringLiteral("VOLTAR"));
    }
    // A rejected NFC-e that cannot go offline: no close button; "PULAR PASSO" goes on to print.
    {
        auto salvar = std::make_shared<StepStore>(QStringLiteral("Finalizar negociação"), QStringLiteral("Finalizando..."),
                                                  StepStore::OnError{}, [](StepStore&, bool) {});
        auto fiscal = falhou(rejeicao("999"));
        // The helper hands the step over already failed; back to pending, it is run again by the
        // dialog and fails there with the same rejection.
        fiscal->setStatus(EnumStepStatus::pending);
        int impressoes = 0;
        auto imprimir = std::make_shared<StepImpressora>([&impressoes] { ++impressoes; });
        // Starts true so that a callback that never ran fails the test instead of passing it.
        bool fecharVisivel = true;
        ScreenTest::whenShown(QStringLiteral("StepMenu"), [&](QWidget* menu) {
            // The menu shows before the failed run has ended, and the button is judged by the
            // state after that end.
            ASSERT_TRUE(ScreenTest::waitFor([&] { return !ScreenTest::find<StepperLoadingDialog>("StepperFinalizarNegociacaoDialog")->controller().running(); }));
            // Gives the queued button updates time to arrive before its visibility is read.
            ScreenTest::settle(200);
            QAbstractButton* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            fecharVisivel = fechar && fechar->isVisible();
            ScreenTest::saveScreenshot(QStringLiteral("stepper_finalizar_nfce_rejeitada"));
            (void)menu;
            // Opens the confirmation and returns at its first wait, so the click on its button can
            // be registered on the next line.
            fiscal->executarOpcao(QStringLiteral("PULAR PASSO"), page());
            ScreenTest::whenShown(QStringLiteral("Btn continuar sem emitir"), [](QWidget* b) { ScreenTest::click(b); });
        });
        ScreenTest::await(StepperFinalizarNegociacaoDialog::show(page(), {salvar, fiscal, imprimir}, false));
        EXPECT_FALSE(fecharVisivel);
        // Skipping counts as success for the step, which is what lets the printing after it run.
        EXPECT_TRUE(fiscal->statusSuccess());
        EXPECT_EQ(impressoes, 1);
    }
}

// A scan typed while the save runs is held for the counter, and dropped once the save fails:
// the cashier is reading why, and the keys must not wait for the next sale unseen.
TEST_F(StepperFinalizarNegociacaoTest, KeysTypedWhileASaveRunsAreDroppedWhenItFails) {
    // A gate for the save: its work spins on another thread until the test opens it, so the step
    // stays loading for as long as the keys are being typed.
    std::atomic<bool> falhar{false};
    auto salvar = std::make_shared<StepStore>(QStringLiteral("Finalizar negociação"), QStringLiteral("Finalizando..."),
                                              StepStore::OnError{}, [&falhar](StepStore&, bool) {
                                                  while (!falhar) std::this_thread::yield();
                                                  throw AppException(QStringLiteral("Não foi possível salvar a venda."));
                                              });
    auto teclas = std::make_shared<TeclasRetidas>();
    bool retidasDuranteOPasso = false;
    ScreenTest::whenShown(QStringLiteral("StepperFinalizarNegociacaoDialog"), [&](QWidget* dialogo) {
        ASSERT_TRUE(ScreenTest::waitFor([&] { return salvar->statusLoading(); }));
        // Sent to the native window and not to a widget, so the key travels Qt's usual path and
        // meets the application's event filter on the way.
        QTest::keyClick(dialogo->windowHandle(), '7');
        // Noted before the gate opens, since the failure empties the store.
        retidasDuranteOPasso = !teclas->isEmpty();
        falhar = true;
        ASSERT_TRUE(ScreenTest::waitFor([&] { return salvar->statusError(); }));
        // The error status comes before the end of the run, and the dropping waits for a queued
        // update after that end.
        ScreenTest::settle(200);
        EXPECT_TRUE(teclas->isEmpty());
        // Typed after the failure, this key must be turned away at once, not stored and cleared
        // later.
        QTest::keyClick(dialogo->windowHandle(), '8');
        EXPECT_TRUE(teclas->isEmpty()) << "nothing is held while the failure shows";
        // A failed run does not close the dialog, so this click is what ends the wait below.
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    });
    ScreenTest::await(StepperFinalizarNegociacaoDialog::show(page(), {salvar}, false, teclas));
    EXPECT_TRUE(retidasDuranteOPasso);
    EXPECT_TRUE(teclas->isEmpty());
}

#ifdef Q_OS_LINUX
namespace stepper_finalizar_negociacao_test {

// A key of the X server going down in `janela` (its release when `solta`).
xcb_key_press_event_t teclaX11(WId janela, std::uint8_t keycode, std::uint16_t estado = 0, bool solta = false) {
    // Zeroed first, so the fields not set here hold nothing left over. Press and release share
    // this layout in XCB and differ by response_type alone.
    xcb_key_press_event_t evento{};
    evento.response_type = solta ? XCB_KEY_RELEASE : XCB_KEY_PRESS;
    evento.detail = keycode;
    // `event` names the window the key is addressed to, which is what the tests vary.
    evento.event = static_cast<xcb_window_t>(janela);
    evento.state = estado;
    return evento;
}

// Whether an installed filter took `evento` from Qt.
bool tomada(xcb_key_press_event_t evento) {
    qintptr resultado = 0;
    // Asks the installed native filters directly, under the event type name Qt uses on X11. True
    // means one of them kept the event, so Qt would not see it.
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &evento, &resultado);
}

// A small keyboard: keycodes 10 to 16, two groups.
TeclasJanelaBloqueada::MapaX11 mapaDeTeste() {
    // Four keysyms for each keycode from 10 on, two levels in each of two groups. Keycode k begins
    // at index (k - 10) * 4: keycode 15 begins at 20 with KP_End, and its second level, 21, is
    // KP_1. Num Lock is said to be on Mod2, which is what the keypad cases press.
    constexpr std::uint16_t numLock = XCB_MOD_MASK_2;
    return TeclasJanelaBloqueada::MapaX11(
        10, 4,
        {XKB_KEY_1,         XKB_KEY_exclam,   XKB_KEY_NoSymbol, XKB_KEY_NoSymbol,   // 10
         XKB_KEY_q,         XKB_KEY_NoSymbol, XKB_KEY_at,       XKB_KEY_NoSymbol,   // 11
         XKB_KEY_Return,    XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol,   // 12
         XKB_KEY_BackSpace, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol,   // 13
         XKB_KEY_F1,        XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol,   // 14
         XKB_KEY_KP_End,    XKB_KEY_KP_1,     XKB_KEY_NoSymbol, XKB_KEY_NoSymbol,   // 15
         XKB_KEY_KP_Enter,  XKB_KEY_NoSymbol, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol},  // 16
        numLock);
}

}  // namespace stepper_finalizar_negociacao_test

// A press read as Qt reads it: the level Shift, Caps Lock and Num Lock choose, the group, the
// modifiers, and nothing for a key that types nothing or under a level or group the mapping
// does not tell.
TEST(TeclasJanelaBloqueadaTest, ReadsAPressAsTheKeyQtWouldMakeOfIt) {
    using namespace stepper_finalizar_negociacao_test;
    const TeclasJanelaBloqueada::MapaX11 mapa = mapaDeTeste();
    // Bits 13 and 14 of an X11 key state hold the keyboard group counted from zero, so 1 << 13 is
    // the second group and 2 << 13 the third.
    constexpr std::uint16_t shift = XCB_MOD_MASK_SHIFT, caps = XCB_MOD_MASK_LOCK, ctrl = XCB_MOD_MASK_CONTROL,
                            numLock = XCB_MOD_MASK_2, altGr = XCB_MOD_MASK_5, grupo2 = 1 << 13, grupo3 = 2 << 13;
    // No value in `tecla` means the press must not be read as a key. Keycode 15 shows both
    // outcomes: with Num Lock it is KP_1 and types "1" with the keypad modifier, and without it
    // KP_End, which types nothing. Keycode 11 lists just a lower-case q, so its upper case has to
    // be derived, and Caps Lock with Shift cancel out to "q". Keycodes 9 and 17 lie one step
    // outside the mapping's 10 to 16.
    struct Caso {
        const char* nome;
        std::uint8_t keycode;
        std::uint16_t estado;
        std::optional<TeclasJanelaBloqueada::Tecla> tecla;
    } casos[] = {
        {"digit", 10, 0, {{Qt::Key_1, Qt::NoModifier, "1"}}},
        {"shifted digit", 10, shift, {{Qt::Key_Exclam, Qt::ShiftModifier, "!"}}},
        {"Caps Lock leaves a digit alone", 10, caps, {{Qt::Key_1, Qt::NoModifier, "1"}}},
        {"letter listed once", 11, 0, {{Qt::Key_Q, Qt::NoModifier, "q"}}},
        {"its upper case", 11, shift, {{Qt::Key_Q, Qt::ShiftModifier, "Q"}}},
        {"Caps Lock", 11, caps, {{Qt::Key_Q, Qt::NoModifier, "Q"}}},
        {"Caps Lock with Shift", 11, caps | shift, {{Qt::Key_Q, Qt::ShiftModifier, "q"}}},
        {"second group", 11, grupo2, {{Qt::Key_At, Qt::NoModifier, "@"}}},
        {"a group the key lacks", 10, grupo2, {{Qt::Key_1, Qt::NoModifier, "1"}}},
        {"a third group", 11, grupo3, std::nullopt},
        {"AltGr's third level", 10, altGr, std::nullopt},
        {"a mouse button held", 10, XCB_BUTTON_MASK_1, {{Qt::Key_1, Qt::NoModifier, "1"}}},
        {"with Control", 11, ctrl, {{Qt::Key_Q, Qt::ControlModifier, "q"}}},
        {"Enter", 12, 0, {{Qt::Key_Return, Qt::NoModifier, "\r"}}},
        {"keypad Enter", 16, 0, {{Qt::Key_Enter, Qt::KeypadModifier, "\r"}}},
        {"Backspace", 13, 0, {{Qt::Key_Backspace, Qt::NoModifier, "\b"}}},
        {"keypad digit under Num Lock", 15, numLock, {{Qt::Key_1, Qt::KeypadModifier, "1"}}},
        {"keypad without Num Lock", 15, 0, std::nullopt},
        {"function key", 14, 0, std::nullopt},
        {"keycode below the mapping", 9, 0, std::nullopt},
        {"keycode past the mapping", 17, 0, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<TeclasJanelaBloqueada::Tecla> tecla = mapa.tecla(caso.keycode, caso.estado);
        // Stops here on a disagreement, because the comparisons below read both values and one of
        // them would be empty.
        ASSERT_EQ(tecla.has_value(), caso.tecla.has_value());
        // Both sides are empty at this point, as the check above made them agree, so there is
        // nothing left to compare.
        if (!tecla) continue;
        EXPECT_EQ(tecla->key, caso.tecla->key);
        EXPECT_EQ(tecla->modifiers, caso.tecla->modifiers);
        EXPECT_EQ(tecla->text, caso.tecla->text);
    }
}

// Only presses addressed to the blocked window are taken from Qt, and only while the filter
// lives; what they type is handed over in order, and a key that types nothing is taken all the
// same, so that window's shortcuts stay asleep.
TEST(TeclasJanelaBloqueadaTest, TakesThePressesAddressedToTheBlockedWindowOnly) {
    using namespace stepper_finalizar_negociacao_test;
    // Two windows tell a filter that looks at the address from one that takes whatever comes.
    QWidget bloqueada;
    QWidget outra;
    bloqueada.show();
    outra.show();
    QString retido;
    {
        // The inner scope ends the filter's life before the last checks, and the mapping is passed
        // in so that the result does not depend on the machine's keyboard.
        TeclasJanelaBloqueada filtro(
            &bloqueada, [&retido](const QKeyEvent& tecla) { retido += tecla.text(); }, mapaDeTeste());
        EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 10)));
        EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 14))) << "a function key";
        EXPECT_FALSE(tomada(teclaX11(bloqueada.winId(), 10, 0, true))) << "a release";
        EXPECT_FALSE(tomada(teclaX11(outra.winId(), 11))) << "another window";
        EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 11, XCB_MOD_MASK_SHIFT)));
        EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 12)));
    }
    // Keycode 10 gives "1", 11 with Shift gives "Q" and 12 gives the Enter. The function key was
    // taken but added no text, and the release and the other window's key added none either.
    EXPECT_EQ(retido, QStringLiteral("1Q\r"));
    // The same press that was taken at first now goes through to Qt, and the text gathered before
    // does not grow.
    EXPECT_FALSE(tomada(teclaX11(bloqueada.winId(), 10))) << "once the filter is gone";
    EXPECT_EQ(retido, QStringLiteral("1Q\r"));
}

// Once the server says its mapping changed, the one read before types nothing more: the next
// key is read with the server's (none here, off X).
TEST(TeclasJanelaBloqueadaTest, AChangedMappingIsReadAgain) {
    using namespace stepper_finalizar_negociacao_test;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off X the interface is null and no mapping can be read again, which is the outcome checked
    // below; a live server would supply one that gives keycode 10 a text.
    if (x11 && x11->connection()) GTEST_SKIP() << "reads a real X server's mapping";
    QWidget bloqueada;
    bloqueada.show();
    QString retido;
    TeclasJanelaBloqueada filtro(
        &bloqueada, [&retido](const QKeyEvent& tecla) { retido += tecla.text(); }, mapaDeTeste());
    EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 10)));
    // The notice a server sends when its keyboard mapping changes; it names no window, so the
    // filter has to recognise it by its type.
    xcb_mapping_notify_event_t mudou{};
    mudou.response_type = XCB_MAPPING_NOTIFY;
    mudou.request = XCB_MAPPING_KEYBOARD;
    qintptr resultado = 0;
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &mudou, &resultado))
        << "Qt reads the new mapping too";
    // Still taken from Qt although it can no longer be translated: keeping the press from the
    // window does not depend on knowing the key.
    EXPECT_TRUE(tomada(teclaX11(bloqueada.winId(), 10)));
    EXPECT_EQ(retido, QStringLiteral("1"));
}

// The finishing dialog takes the keys still sent to the window it blocks from the moment it
// shows until it closes, and not in the kiosk, which holds nothing.
TEST_F(StepperFinalizarNegociacaoTest, TheWindowBeneathIsSpokenForWhileTheDialogIsUp) {
    using namespace stepper_finalizar_negociacao_test;
    // The difference between the two rounds is whether `teclas` is given; the kiosk flag passed to
    // the dialog is false in both.
    for (const bool comTeclas : {true, false}) {
        SCOPED_TRACE(comTeclas ? "at the counter" : "in the kiosk");
        // Keeps the save running, and so the dialog open, until the press has been tried. A new
        // gate is made for each round.
        std::atomic<bool> terminar{false};
        auto salvar = std::make_shared<StepStore>(QStringLiteral("Finalizar negociação"),
                                                  QStringLiteral("Finalizando..."), StepStore::OnError{},
                                                  [&terminar](StepStore&, bool) {
                                                      while (!terminar) std::this_thread::yield();
                                                  });
        const WId janela = page()->window()->winId();
        bool tomadaComODialogo = false;
        ScreenTest::whenShown(QStringLiteral("StepperFinalizarNegociacaoDialog"), [&](QWidget*) {
            // Just whether the press is taken matters here; what it would type depends on the
            // machine's mapping.
            tomadaComODialogo = tomada(teclaX11(janela, 10));
            // The save then succeeds and the dialog closes by itself, which ends the wait below.
            terminar = true;
        });
        ScreenTest::await(StepperFinalizarNegociacaoDialog::show(
            page(), {salvar}, false, comTeclas ? std::make_shared<TeclasRetidas>() : nullptr));
        EXPECT_EQ(tomadaComODialogo, comTeclas);
        // The check is repeated in both rounds: a filter left behind would go on swallowing keys
        // meant for the page.
        EXPECT_FALSE(tomada(teclaX11(janela, 10))) << "after the dialog closed";
    }
}
#endif

// What is held is handed over whole, in order; a flood past the limit (a key held down during a
// slow step) is dropped entirely rather than cut into a wrong code for the next sale.
TEST(TeclasRetidasTest, HandsOverWhatWasHeldInOrderAndDropsAFloodPastTheLimit) {
    const auto digitar = [](TeclasRetidas& teclas, const QString& texto) {
        // Works for digits alone: the value is added to Qt::Key_0, so '7' becomes Qt::Key_7, and
        // the character itself is the text.
        for (const QChar c : texto) teclas.reter(QKeyEvent(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, c));
    };
    struct Caso {
        const char* nome;
        qsizetype digitos;
        bool entregue;
    };
    // The limit itself is still delivered, and a single digit more loses the whole lot.
    for (const Caso& caso : {Caso{"at the limit", TeclasRetidas::kLimite, true},
                             Caso{"past the limit", TeclasRetidas::kLimite + 1, false}}) {
        SCOPED_TRACE(caso.nome);
        TeclasRetidas teclas;
        // A finish has to begin before keys are held for it.
        teclas.comecar();
        QString texto;
        // Digits running from 0 to 9 and round again, so 12 of them read 012345678901; a lost or
        // swapped digit would change the text.
        for (qsizetype i = 0; i < caso.digitos; ++i) texto += QChar(char16_t(u'0' + i % 10));
        digitar(teclas, texto);
        QLineEdit destino;
        teclas.entregar(&destino);
        EXPECT_EQ(destino.text(), caso.entregue ? texto : QString());
        // Handing over empties the store in both cases, whether or not anything was delivered.
        EXPECT_TRUE(teclas.isEmpty());
        // One more key after the handover tells the cases apart: it is held after a normal
        // delivery and refused after a flood, as no new finish has begun.
        digitar(teclas, QStringLiteral("1"));
        EXPECT_EQ(teclas.isEmpty(), !caso.entregue) << "a dropped flood holds nothing more until the next finish";
    }
}

// The screens the repairs open, as placeholders under the shell's own paths.
class TelasDosReparos : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        // The paths must match those executarOpcao and configNotaFiscal push. The NCM page is a
        // child of "/configuracoes", so its placeholder bears that module's title.
        return {ModuleRoute::mount(QStringLiteral("/dados_empresa"), std::make_shared<AppModuleProvisorio>("Dados da empresa")),
                ModuleRoute::mount(QStringLiteral("/nfe_config"), std::make_shared<AppModuleProvisorio>("Nota fiscal")),
                ModuleRoute::mount(QStringLiteral("/configuracoes"),
                                   std::make_shared<AppModuleProvisorio>("Configurações", QStringList{"/ncm_produtos_invalidos"}))};
    }
};

// For each repair that leads to a route, checks that the right screen opens, that it lies over the
// card, and that the repair ends once the screen closes.
TEST_F(StepperFinalizarNegociacaoTest, TheRepairsThatLeadToAnotherScreenOpenItAboveTheStepper) {
    struct Caso {
        const char* opcao;
        std::exception_ptr erro;
        const char* tela;
    };
    const Caso casos[] = {
        {"EDITAR DADOS DA EMPRESA", emissao(std::make_exception_ptr(ExcDadosEmpresaInvalido(QStringLiteral("IE")))),
         "Dados da empresa"},
        {"CONFIG. NFC-e", rejeicao("999"), "Nota fiscal"},
        {"EDITAR NCM", rejeicao("778"), "Configurações"},
    };
    Modular::instance().start(std::make_shared<TelasDosReparos>());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.opcao);
        auto fiscal = falhou(caso.erro);
        // Makes sure the failure really offers this entry, since executarOpcao acts on the text it
        // is given without consulting the menu.
        ASSERT_TRUE(fiscal->opcoesMenu().contains(QString::fromUtf8(caso.opcao)));
        // Opened first, so that there is a dialog which the repair's screen could wrongly open
        // beneath.
        RouteResult stepper = DialogRoute::showCard(page(), sampleStepperCard());
        QWidget* acima = nullptr;
        ScreenTest::whenShown(QStringLiteral("Pagina provisoria"), [&](QWidget* tela) {
            acima = tela;
            EXPECT_EQ(tela->property("titulo").toString(), QString::fromUtf8(caso.tela));
            EXPECT_TRUE(Navigator::instance().topDialog()->isAncestorOf(tela)) << "above the stepper, not beneath it";
            // The repair waits for this route, so closing it is what lets the wait below end.
            DialogRoute::closeRouteOf(tela);
        });
        ScreenTest::await(fiscal->executarOpcao(QString::fromUtf8(caso.opcao), page()));
        EXPECT_TRUE(acima);
        // The screen is gone by now, so the dialog on top is the card; it is closed and waited for
        // before the next case opens its own.
        Navigator::instance().topDialog()->closeRoute();
        ScreenTest::await(stepper);
    }
    Modular::instance().stop();
}

// The same repair is tried refused and then authorised. Both rounds must ask exactly once, and
// just the second may open the settings.
TEST_F(StepperFinalizarNegociacaoTest, TheFiscalSettingsRepairOpensOnlyOnceAuthorised) {
    Modular::instance().start(std::make_shared<TelasDosReparos>());
    for (const bool autorizado : {false, true}) {
        SCOPED_TRACE(autorizado);
        StepNotaFiscal::Opcoes o;
        o.modelo = EnumModelo::NFCe;
        o.ufEmitente = QStringLiteral("SP");
        // A rejection brings the settings entry, and this one cannot go offline.
        o.emitir = [](bool) { std::rethrow_exception(rejeicao("999")); };
        o.emitirOffline = [] {};
        // Counted in the callback itself, so a repair that opened the settings without asking
        // would leave it at zero.
        int pedidos = 0;
        o.trail.autorizarConfiguracaoFiscal = [&pedidos, autorizado]() -> QCoro::Task<bool> {
            ++pedidos;
            co_return autorizado;
        };
        auto fiscal = std::make_shared<StepNotaFiscal>(std::move(o));
        StepperLoadingController controller(true, fiscal, {fiscal});
        EXPECT_ANY_THROW(controller.init());
        RouteResult stepper = DialogRoute::showCard(page(), sampleStepperCard());
        bool aberta = false;
        // Authorised, the settings open and the repair waits for them to close; refused, the
        // repair ends before anything opens, so nothing is left to see once it has ended.
        if (autorizado)
            ScreenTest::whenShown(QStringLiteral("Pagina provisoria"), [&aberta](QWidget* tela) {
                aberta = true;
                // Closing the settings ends the repair here, because no function to read them
                // again is given and the step keeps its failure.
                DialogRoute::closeRouteOf(tela);
            });
        ScreenTest::await(fiscal->executarOpcao(QStringLiteral("CONFIG. NFC-e"), page()));
        EXPECT_EQ(pedidos, 1);
        EXPECT_EQ(aberta, autorizado);
        // Nothing may remain over the card: in the refused round the screen was not opened, and in
        // the other it has been closed.
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Pagina provisoria")), nullptr);
        Navigator::instance().topDialog()->closeRoute();
        ScreenTest::await(stepper);
    }
    Modular::instance().stop();
}

// Follows the confirm button from the moment it shows, disabled with its notice, until it can be
// clicked and the dialog answers true.
TEST_F(StepperFinalizarNegociacaoTest, ProductionWaitsFiveSecondsBeforeItCanBeConfirmed) {
    QString aguarde;
    // Starts as the wrong answer, so the check at the end fails if the callback did not run.
    bool habilitadoNoInicio = true;
    ScreenTest::whenShown(QStringLiteral("Btn Confirmar"), [&](QWidget* botao) {
        QLabel* linha = ScreenTest::find<QLabel>(QStringLiteral("Texto aguarde"));
        ASSERT_TRUE(linha);
        // Taken at once, while the notice still shows the full five seconds.
        aguarde = linha->text();
        habilitadoNoInicio = botao->isEnabled();
        ScreenTest::saveScreenshot(QStringLiteral("confirmar_producao"));
        // Eight seconds leave three to spare over the five the notice announces, so a slow machine
        // does not fail the test.
        ASSERT_TRUE(ScreenTest::waitFor([botao] { return botao->isEnabled(); }, 8000));
        // The notice has to be gone as soon as the button can be used.
        EXPECT_FALSE(linha->isVisible());
        ScreenTest::click(botao);
    });
    EXPECT_TRUE(ScreenTest::await(DialogConfirmarProducao::show(page(), EnumModelo::NFCe)));
    EXPECT_EQ(aguarde, QStringLiteral("Aguarde 5s para confirmar."));
    EXPECT_FALSE(habilitadoNoInicio);
}

}  // namespace stepper_finalizar_negociacao_test
