/*
 * Builds the editor for one event over a controller that holds a working copy of it. The fields
 * write each change straight into that copy, and its changed signal leads to mostrar, which
 * refreshes the state, the total and the two action buttons. The payment rows do not follow that
 * signal, so whoever adds, replaces or removes a line must also call mostrarPagamentos. Adding,
 * opening, transmitting and cancelling are coroutines that suspend while another page or dialog is
 * open and check that the page still exists before going on. Transmitting and cancelling share
 * executar, and after a success both close the page with the event as the answer.
 */
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal/submodules/econf/components/econf_formulario_frame.h"
#include "app/modules/nota_fiscal/submodules/econf/components/econf_pagamento_item_widget.h"
#include "app/modules/nota_fiscal/submodules/econf/components/econf_situacao_widget.h"
#include "app/modules/nota_fiscal/submodules/econf/econf_module.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
// Returned without a parent: the caller must put the label in a layout, whose widget then owns it.
QLabel* econfPageSecao(const QString& texto) {
    auto* titulo = new QLabel(texto);
    titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    return titulo;
}

QFrame* econfPageDivisor() {
    auto* divisor = new QFrame;
    divisor->setFixedHeight(1);
    divisor->setStyleSheet(QStringLiteral("background: #e6e8eb;"));
    return divisor;
}
}  // namespace

// The clone keeps edits away from the caller's event, so leaving the page needs no undo. Without
// an event the controller is given null, and the page works on whatever econf() then returns,
// which is why the code below checks it for null.
EconfPage::EconfPage(std::shared_ptr<EconfController> controller, std::shared_ptr<EconfStore> econf, bool editavel,
                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), editavel_(editavel) {
    setObjectName(QStringLiteral("EconfPage"));
    controller_->setEconf(econf ? econf->clone() : nullptr);
    const std::shared_ptr<EconfStore> atual = controller_->econf();
    // An event with no creation timestamp counts as new. This only picks the title; what may be
    // edited depends on editavel_.
    const bool novo = !atual || atual->base().dataHoraCriado.isNull();
    // The field callbacks take this raw pointer and so rely on controller_ to keep the controller
    // alive.
    EconfController* c = controller_.get();

    NumericUpDownFormFieldWidget::Options numero;
    numero.label = QStringLiteral("Número sequencial");
    numero.required = true;
    numero.min = 1;
    numero.max = 99;
    numero.step = 1;
    numero.decimals = 0;
    numero.enabled = editavel_;
    numero.initialValue = atual ? double(atual->numeroSequencialEvento()) : 1;
    numero.key = QStringLiteral("Número sequencial");
    // toInt gives 0 for text that is not a number, so "" and "abc" fail the lower bound just as
    // "0" does, and "100" fails the upper one. A null string means the number is accepted.
    numero.validator = [](const QString& texto) {
        const int valor = texto.trimmed().toInt();
        return valor < 1 || valor > 99 ? QStringLiteral("Informe um número de 1 a 99") : QString();
    };
    // An emptied field holds 0, which the validator refuses.
    const auto gravarNumero = [c](double valor) {
        if (c->econf()) c->econf()->setNumeroSequencialEvento(qint64(valor));
    };
    // Both hooks share one writer, so a change and a save store the number in the same way.
    numero.onChanged = gravarNumero;
    numero.onSaved = gravarNumero;
    numero_ = new NumericUpDownFormFieldWidget(numero);

    DateTimeFormFieldWidget::Options emissao;
    emissao.label = QStringLiteral("Data de emissão");
    emissao.enabled = editavel_;
    emissao.key = QStringLiteral("Data de emissão");
    // Without a valid date the initial value stays unset rather than holding an invalid date.
    if (atual && atual->dataHoraEmissao().isValid()) emissao.initialValue = atual->dataHoraEmissao().date();
    const auto gravarEmissao = [c](const DateTimeFormFieldWidget::Value& dia) {
        if (!c->econf()) return;
        // An event of the 10th at 14:30 moved to the 12th becomes the 12th at 14:30. With no
        // earlier date the time is 00:00, and a cleared field stores a null date and time.
        const QDateTime antes = c->econf()->dataHoraEmissao();
        // The field holds the day; the time of day the event had stays.
        c->econf()->setDataHoraEmissao(dia ? QDateTime(*dia, antes.isValid() ? antes.time() : QTime(0, 0)) : QDateTime());
    };
    emissao.onChanged = gravarEmissao;
    emissao.onSaved = gravarEmissao;
    emissao_ = new DateTimeFormFieldWidget(emissao);

    situacao_ = new EconfSituacaoWidget(atual ? atual->situacao() : EnumSituacaoEconf::naoEnviado);
    // The rows get a container of their own, so mostrarPagamentos can empty its layout without
    // touching the rest of the form.
    auto* pagamentos = new QWidget;
    pagamentos_ = new QVBoxLayout(pagamentos);
    pagamentos_->setContentsMargins(0, 0, 0, 0);
    pagamentos_->setSpacing(0);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("Total"));
    total_->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    // The click handler drops the returned task. A QCoro coroutine starts at once and goes on
    // without it, so it must cope by itself with the page closing meanwhile.
    transmitir_ = new ButtonWidget([this] { transmitir(); }, QStringLiteral("Transmitir"), {.key = QStringLiteral("Transmitir")});
    cancelar_ = new ButtonWidget([this] { cancelar(); }, QStringLiteral("Cancelar ECONF"),
                                 {.style = ButtonDefaultStyle::Secondary, .key = QStringLiteral("Cancelar ECONF")});

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(15);
    coluna->addWidget(econfPageSecao(QStringLiteral("Informações do evento")));
    auto* lado = new QHBoxLayout;
    lado->setSpacing(15);
    lado->addWidget(numero_, 1);
    lado->addWidget(emissao_, 1);
    coluna->addLayout(lado);
    auto* linhaSituacao = new QHBoxLayout;
    linhaSituacao->addWidget(new QLabel(QStringLiteral("Situação")));
    linhaSituacao->addWidget(situacao_);
    linhaSituacao->addStretch();
    coluna->addLayout(linhaSituacao);
    coluna->addWidget(econfPageSecao(QStringLiteral("Pagamentos")));
    coluna->addWidget(pagamentos);
    // Left out entirely in the read-only view, whereas the transmit and cancel buttons are always
    // built and mostrar decides whether they show.
    if (editavel_) {
        auto* adicionar = new ButtonWidget([this] { adicionarPagamento(); }, QStringLiteral("Adicionar pagamento"),
                                           {.style = ButtonDefaultStyle::White,
                                            .iconWidget = AppIcons::add(20, Qt::black),
                                            .key = QStringLiteral("Adicionar pagamento")});
        coluna->addWidget(adicionar);
    }
    auto* linhaTotal = new QHBoxLayout;
    auto* rotuloTotal = new QLabel(QStringLiteral("Total"));
    rotuloTotal->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    linhaTotal->addWidget(rotuloTotal);
    linhaTotal->addStretch();
    linhaTotal->addWidget(total_);
    coluna->addLayout(linhaTotal);
    coluna->addWidget(transmitir_);
    coluna->addWidget(cancelar_);
    coluna->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new EconfFormularioFrame(novo ? QStringLiteral("Novo ECONF") : QStringLiteral("ECONF"), {}, form_, this);
    layout->addWidget(frame_);
    // The connection belongs to this one store object. If the controller were given another event
    // later, its changes would not reach mostrar.
    if (atual) connect(atual.get(), &EconfStore::changed, this, &EconfPage::mostrar);
    // The signal reports only later changes, so the first display is filled by hand.
    mostrarPagamentos();
    mostrar();
}

// Runs on each change of the event and must stay cheap: it updates existing widgets and builds
// none.
void EconfPage::mostrar() {
    const std::shared_ptr<EconfStore> econf = controller_->econf();
    if (!econf) return;
    situacao_->setSituacao(econf->situacao());
    total_->setText(DoubleExtension::money(econf->valorTotal()));
    transmitir_->setVisible(editavel_ && econf->podeTransmitir());
    // Does not depend on editavel_, so an event opened read-only can still be cancelled.
    cancelar_->setVisible(econf->podeCancelar());
}

// Throws the rows away and builds them again from the event, so no row has to track its own
// position or divider. It deletes widgets at once and must not run from inside a row's own
// callback.
void EconfPage::mostrarPagamentos() {
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    while (QLayoutItem* item = pagamentos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::shared_ptr<EconfStore> econf = controller_->econf();
    if (!econf || econf->pagamentos().isEmpty()) {
        auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhuma registro encontrado"));
        vazio->setObjectName(QStringLiteral("Nenhuma registro encontrado"));
        pagamentos_->addWidget(vazio);
        return;
    }
    // Dividers go between rows only: three payments give two dividers.
    bool primeiro = true;
    for (const std::shared_ptr<EconfPagamentoStore>& pagamento : econf->pagamentos()) {
        if (!primeiro) pagamentos_->addWidget(econfPageDivisor());
        primeiro = false;
        // Stays an empty function in the read-only view, which tells the row that there is nothing
        // to remove with.
        std::function<void()> remover;
        if (editavel_) {
            remover = [this, p = pagamento.get()] {
                controller_->removerPagamento(p);
                frame_->marcarAlterado();
                // The call is queued because this lambda is started by the row it removes.
                // Rebuilding at once would delete that row, and the running lambda with it.
                QMetaObject::invokeMethod(this, &EconfPage::mostrarPagamentos, Qt::QueuedConnection);
            };
        }
        pagamentos_->addWidget(new EconfPagamentoItemWidget(pagamento, [this, pagamento] { abrirPagamento(pagamento); }, remover));
    }
}

QCoro::Task<> EconfPage::adicionarPagamento() {
    // The page may be destroyed while the coroutine is suspended. The guarded pointer then turns
    // null and must be tested before any member is used.
    QPointer<EconfPage> self(this);
    try {
        RouteResult aberta = Modular::instance().pushNamed(EconfModule::kRota + QStringLiteral("/econf_pagamento"));
        const RouteAnswer resposta = co_await std::move(aberta);
        // An empty answer means that the payment page was left without saving, so nothing changes.
        if (!self || !resposta) co_return;
        auto pagamento = resposta->value<std::shared_ptr<EconfPagamentoStore>>();
        if (!pagamento) co_return;
        controller_->adicionarPagamento(std::move(pagamento));
        frame_->marcarAlterado();
        mostrarPagamentos();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Opens the line for editing or viewing, depending on editavel_. The payment page edits a copy, so
// a saved line comes back as another object and has to be swapped into the event.
QCoro::Task<> EconfPage::abrirPagamento(std::shared_ptr<EconfPagamentoStore> pagamento) {
    QPointer<EconfPage> self(this);
    try {
        const QString rota = EconfModule::kRota + (editavel_ ? QStringLiteral("/econf_pagamento")
                                                             : QStringLiteral("/econf_pagamento/visualizar"));
        RouteResult aberta =
            Modular::instance().pushNamed(rota, {{QStringLiteral("pagamento"), QVariant::fromValue(std::move(pagamento))}});
        const RouteAnswer resposta = co_await std::move(aberta);
        if (!self || !resposta || !controller_->econf()) co_return;
        auto editado = resposta->value<std::shared_ptr<EconfPagamentoStore>>();
        // The form is marked as changed and the rows are rebuilt only if the event reports that it
        // replaced a line.
        if (editado && controller_->econf()->substituirPagamento(std::move(editado))) {
            frame_->marcarAlterado();
            mostrarPagamentos();
        }
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// The parameters are taken by value because a coroutine's references could outlive their arguments
// once it suspends.
QCoro::Task<bool> EconfPage::executar(QString rodando, QString sucesso, std::function<void(EconfController&)> operacao) {
    // The step holds its own share of the controller rather than the page, so the operation can
    // finish even if the page goes away.
    StepStore::Action acao = [controller = controller_, operacao = std::move(operacao)](StepStore&, bool) {
        operacao(*controller);
    };
    auto passo = std::make_shared<StepStore>(QStringLiteral("ECONF"), rodando, StepStore::OnError{}, std::move(acao), false,
                                             QString(), sucesso);
    QList<std::shared_ptr<StepStore>> etapas = {passo};
    auto aguardaShow = StepperLoadingDialog::show(this, etapas);
    co_await std::move(aguardaShow);
    // After the wait only the local step is read, not a member, since the page may be gone.
    // Callers check the page themselves.
    co_return passo->statusSuccess();
}

QCoro::Task<> EconfPage::transmitir() {
    QPointer<EconfPage> self(this);
    // Invalid fields stop the transmission before anything is saved or sent. From then on the form
    // validates as the user types.
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        co_return;
    }
    // Must come before the operation, which reads the event held by the controller and not the
    // fields.
    form_->save();
    std::function<void(EconfController&)> operacao = [](EconfController& c) { c.transmitir(); };
    auto aguardaExecutar =
        executar(QStringLiteral("Transmitindo..."), QStringLiteral("ECONF transmitido com sucesso"), std::move(operacao));
    const bool ok = co_await std::move(aguardaExecutar);
    if (self && ok) fecharComEvento();
}

// Asks first, then runs the cancellation. It neither validates nor saves the form, as it acts on
// the event as it stands.
QCoro::Task<> EconfPage::cancelar() {
    QPointer<EconfPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("SIM");
    opcoes.textCancelButton = QStringLiteral("NÃO");
    auto aguardaConfirm =
        ConfirmDialog::confirm(this, QStringLiteral("ECONF"), QStringLiteral("Deseja realmente cancelar o evento?"), opcoes);
    const bool sim = co_await std::move(aguardaConfirm);
    if (!self || !sim) co_return;
    std::function<void(EconfController&)> operacao = [](EconfController& c) { c.cancelar(); };
    auto aguardaExecutar =
        executar(QStringLiteral("Cancelando..."), QStringLiteral("ECONF cancelado com sucesso"), std::move(operacao));
    const bool ok = co_await std::move(aguardaExecutar);
    if (self && ok) fecharComEvento();
}

// The opener must read the answer as a shared pointer to EconfStore, the exact type wrapped here;
// another type would give it an empty value.
void EconfPage::fecharComEvento() {
    Navigator::instance().popRoute(QVariant::fromValue(controller_->econf()));
}
