/*
 * Builds the print point form from three cards and keeps its widgets in step with the controller,
 * which holds the values being edited. Edits travel from widget callbacks into the controller, and
 * refresh() brings the state back to checkboxes, enabled flags and the product count. Choosing
 * products, the test print and linking or unlinking the monitor are static coroutines that take
 * the page as a QPointer, since the page can be destroyed while a dialog is open. Those that still
 * have work after a wait hold their own shared_ptr to the controller and test the page pointer
 * before using the page again.
 */
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_cadastro_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/habilitar_base_dialog.h"
#include "app/modules/administrativo/impressora_config/components/numero_colunas_widget.h"
#include "app/modules/administrativo/impressora_config/components/tamanho_bobina_impressora_widget.h"
#include "app/modules/administrativo/ponto_impressao_config/components/produtos_cadastrados_outro_ponto_impressao_dialog.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/validators/input_validator.h"

namespace ponto_impressao_config_cadastro_page {

// Goes into visible texts and also into the checkbox's object name, so changing it changes the
// name by which the tests find that checkbox.
const QString kMonitor = QStringLiteral("Zevedar od Uzoduva");

// Picks the wording by number: 0 gives "Nenhum produto selecionado.", 1 gives "1 produto
// selecionado." and 3 gives "3 produtos selecionados.".
QString contagem(int n) {
    if (n == 0) return QStringLiteral("Nenhum produto selecionado.");
    return QString::number(n) + (n == 1 ? QStringLiteral(" produto selecionado.") : QStringLiteral(" produtos selecionados."));
}

}  // namespace ponto_impressao_config_cadastro_page

PontoImpressaoConfigCadastroPage::PontoImpressaoConfigCadastroPage(std::shared_ptr<PontoImpressaoConfigCadastroController> controller,
                                                                   const std::optional<PontoImpressaoConfigDto>& dto,
                                                                   bool podeDeletar, bool baseCentralizadaAtivada, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), baseAtiva_(baseCentralizadaAtivada) {
    setObjectName(QStringLiteral("PontoImpressaoConfigCadastroPage"));
    // The controller gets its permission and its point before any card is built, because
    // cartaoImpressao() reads the paper size from it while creating the widget. Without a dto the
    // controller keeps the values it already has.
    controller_->setPodeDeletar(podeDeletar);
    if (dto) controller_->setPontoImpressaoConfig(*dto);
    // The card builders create nome_, servidor_ and porta_, so they have to run before the setText
    // calls below, which would otherwise go through null pointers.
    QList<QWidget*> cartoes{cartaoIdentificacao(), cartaoImpressao(), cartaoMonitor()};
    // These three texts are written here once and not in refresh(), so a later refresh does not
    // overwrite what the operator is typing.
    const PontoImpressaoConfigDto& v = controller_->pontoImpressaoConfig().valores;
    nome_->setText(v.descricao);
    servidor_->setText(v.servidor);
    porta_->setText(v.porta);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("PontoImpressaoConfigCadastroPage scaffold");
    // Loading can change what the controller knows, such as the selected products, so the widgets
    // are brought up to date again once it is done.
    options.onLoaded = [this] { refresh(); };
    auto* scaffold = new ScaffoldForm(QStringLiteral("Ponto de impressão"), controller_, cartoes, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
    connect(controller_.get(), &PontoImpressaoConfigCadastroController::produtosChanged, this, [this] { refresh(); });
    // Sets the first state at once, without waiting for onLoaded: until this runs no checkbox,
    // enabled flag or product count reflects the controller.
    refresh();
}

QWidget* PontoImpressaoConfigCadastroPage::cartaoIdentificacao() {
    using namespace ponto_impressao_config_cadastro_page;
    // The field callbacks capture this plain pointer, so they do not prolong the controller's
    // life; the page's controller_ is what holds it.
    PontoImpressaoConfigCadastroController* c = controller_.get();
    nome_ = new TextFormFieldWidget({.label = QStringLiteral("Nome"),
                                     .required = true,
                                     .onSaved = [c](const QString& t) { c->setDescricao(t); },
                                     .onChanged = [c](const QString& t) { c->setDescricao(t); },
                                     .key = QStringLiteral("Nome")});
    produtos_ = new QPushButton;
    produtos_->setObjectName(QStringLiteral("Produtos"));
    produtos_->setFlat(true);
    produtos_->setCursor(Qt::PointingHandCursor);
    produtos_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 10px 4px; font-size: 15px; }"));
    connect(produtos_, &QPushButton::clicked, this, [this] {
        PontoImpressaoConfigCadastroController& ctl = *controller_;
        // A point not yet saved can always pick products; a saved one only when canDelete() is
        // true. Otherwise the click does nothing, although the button still looks active.
        if (ctl.canDelete() || !ctl.pontoImpressaoConfig().salvo()) selecionarProdutos(this);
    });
    return CenterBox::cartao(QStringLiteral("Identificação"), {nome_, produtos_});
}

QWidget* PontoImpressaoConfigCadastroPage::cartaoImpressao() {
    using namespace ponto_impressao_config_cadastro_page;
    PontoImpressaoConfigCadastroController* c = controller_.get();
    imprimir_ = new QCheckBox(QStringLiteral("Habilitar impressão"));
    imprimir_->setObjectName(QStringLiteral("Habilitar impressão"));
    imprimir_->setFont(AppTheme::current().font(15, QFont::DemiBold));
    // Connected to clicked, which answers the user only. The setChecked calls in refresh() do not
    // emit it, so refreshing from inside this handler cannot loop back into it.
    connect(imprimir_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        c->setImpressaoHabilitada(ligado);
        refresh();
    });
    // Reads the flag each time it validates, not when the card is built, so ticking or clearing
    // the checkbox changes the rule at once. With printing off it returns an empty text, meaning
    // no error, and an empty server or port does not hold up the save.
    const auto obrigatorio = [c](const QString& t) {
        return c->pontoImpressaoConfig().valores.impressaoHabilitada ? InputValidator::required(t) : QString();
    };
    servidor_ = new TextFormFieldWidget({.label = QStringLiteral("Servidor"),
                                         .required = true,
                                         .validator = obrigatorio,
                                         .onSaved = [c](const QString& t) { c->setServidor(t); },
                                         .onChanged = [c](const QString& t) { c->setServidor(t); },
                                         .capitalizeSentences = true,
                                         .key = QStringLiteral("Servidor")});
    porta_ = new TextFormFieldWidget({.label = QStringLiteral("Porta"),
                                      .required = true,
                                      .validator = obrigatorio,
                                      .onSaved = [c](const QString& t) { c->setPorta(t); },
                                      .onChanged = [c](const QString& t) { c->setPorta(t); },
                                      .key = QStringLiteral("Porta")});
    // The star lets the pattern match an empty text, so the port can be cleared while typing;
    // whether it may stay empty is left to the validator above. The field owns the validator
    // object as its parent.
    porta_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), porta_));
    porta_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* endereco = new QWidget;
    auto* linha = new QHBoxLayout(endereco);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* coluna = new QVBoxLayout;
    coluna->setSpacing(0);
    coluna->addWidget(servidor_);
    auto* dica = new QLabel(QStringLiteral("Endereço IP da impressora."));
    dica->setFont(AppTheme::current().font(12));
    coluna->addWidget(dica);
    linha->addLayout(coluna, 5);
    linha->addWidget(new QLabel(QStringLiteral(":")), 0, Qt::AlignVCenter);
    linha->addWidget(porta_, 2, Qt::AlignTop);

    bobina_ = new TamanhoBobinaImpressoraWidget(
        c->pontoImpressaoConfig().valores.tamanhoBobinaImpressora,
        [this, c](EnumTamanhoBobinaImpressora t) {
            // Changing the paper also resets the column count, 32 for 58 mm and 48 for any other
            // size, which discards a number the operator had set before. The refresh then shows
            // the new count in colunas_.
            c->setNumeroColunas(t == EnumTamanhoBobinaImpressora::bobina58MM ? 32 : 48);
            c->setTamanhoBobina(t);
            refresh();
        },
        [c](EnumTamanhoBobinaImpressora t) { c->setTamanhoBobina(t); });
    fonte_ = new QCheckBox(QStringLiteral("Aumentar fonte da impressão"));
    fonte_->setObjectName(QStringLiteral("Aumentar fonte da impressão"));
    connect(fonte_, &QCheckBox::clicked, this, [c](bool marcado) { c->setAumentarFonteImpressao(marcado); });

    // Shows the number again from the controller rather than from the argument, so the widget
    // displays what was really stored. The lambda reaches colunas_ through this, as the member is
    // assigned only after the constructor returns.
    colunas_ = new NumeroColunasWidget([this, c](double valor) {
        c->setNumeroColunas(valor);
        colunas_->mostrar(c->pontoImpressaoConfig().valores.tamanhoBobinaImpressora, c->pontoImpressaoConfig().valores.numeroColunas);
    });

    teste_ = new QPushButton(QStringLiteral("Imprimir teste"));
    teste_->setObjectName(QStringLiteral("Imprimir teste"));
    teste_->setMinimumHeight(40);
    teste_->setStyleSheet(outlinedButtonStyleSheet());
    connect(teste_, &QPushButton::clicked, this, [this] { imprimirTeste(this); });
    return CenterBox::cartao(QStringLiteral("Impressão"), {imprimir_, endereco, bobina_, fonte_, colunas_, teste_});
}

QWidget* PontoImpressaoConfigCadastroPage::cartaoMonitor() {
    using namespace ponto_impressao_config_cadastro_page;
    PontoImpressaoConfigCadastroController* c = controller_.get();
    monitor_ = new QCheckBox(QStringLiteral("Habilitar ") + kMonitor);
    monitor_->setObjectName(QStringLiteral("Habilitar ") + kMonitor);
    monitor_->setFont(AppTheme::current().font(15, QFont::DemiBold));
    connect(monitor_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        // The setter can throw. By then the click has already flipped the checkbox, so the refresh
        // after the catch is what puts it back to the value the controller holds.
        try {
            c->setMonitorKdsHabilitado(ligado);
        } catch (const std::exception& error) {
            ErrorDialog::show(this, error);
        }
        refresh();
    });

    // The face for a linked point: the label and the button that undoes the link. Its colours and
    // enabled state are set in refresh(), since they follow the monitor checkbox.
    auto* ligado = new QWidget;
    auto* ligadoLayout = new QVBoxLayout(ligado);
    ligadoLayout->setContentsMargins(0, 0, 0, 0);
    vinculado_ = new QLabel(QStringLiteral("Vinculado ao ") + kMonitor);
    vinculado_->setObjectName(QStringLiteral("Vinculado"));
    vinculado_->setContentsMargins(12, 8, 12, 8);
    desvincular_ = new QPushButton(QStringLiteral("Desvincular"));
    desvincular_->setObjectName(QStringLiteral("Desvincular"));
    desvincular_->setFixedSize(250, 32);
    connect(desvincular_, &QPushButton::clicked, this, [this] { desvincular(this); });
    ligadoLayout->addWidget(vinculado_);
    ligadoLayout->addWidget(desvincular_);

    auto* desligado = new QWidget;
    auto* desligadoLayout = new QVBoxLayout(desligado);
    desligadoLayout->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout;
    codigo_ = new TextFormFieldWidget({.label = QStringLiteral("Código de vinculação"),
                                       .validator = [](const QString&) { return QString(); },
                                       .onChanged =
                                           [this, c](const QString& t) {
                                               // Turns the code to capitals while it is typed:
                                               // "ab12" becomes "AB12" with the cursor at 4, the
                                               // end. The text is rewritten only when it differs,
                                               // so a text already in capitals is left alone and
                                               // the handler cannot keep triggering itself.
                                               const QString maiusculas = t.toUpper();
                                               if (maiusculas != t) {
                                                   codigo_->setText(maiusculas);
                                                   codigo_->lineEdit()->setCursorPosition(int(maiusculas.size()));
                                               }
                                               // Only marks the form as changed. The code itself is
                                               // not kept in the controller; vincular() reads it
                                               // from the field when it is needed.
                                               c->setFormChanged(true);
                                           },
                                       .key = QStringLiteral("Código de vinculação")});
    // Return in the field starts the same link as the button. This path does not pass through the
    // button, which is why vincular() checks the button's enabled state itself.
    connect(codigo_->lineEdit(), &QLineEdit::returnPressed, this, [this] { vincular(this); });
    vincular_ = new QPushButton(QStringLiteral("VINCULAR"));
    vincular_->setObjectName(QStringLiteral("VINCULAR"));
    vincular_->setFlat(true);
    connect(vincular_, &QPushButton::clicked, this, [this] { vincular(this); });
    linha->addWidget(codigo_, 1);
    linha->addWidget(vincular_, 0, Qt::AlignBottom);
    desligadoLayout->addLayout(linha);
    auto* dica = new QLabel(QStringLiteral("Gere o código de vinculação no aplicativo \"%1\".").arg(kMonitor));
    dica->setFont(AppTheme::current().font(12));
    desligadoLayout->addWidget(dica);

    // The order fixes the indexes that refresh() uses: 0 is the face with the code field, 1 the
    // linked face. Swapping the two calls would show each face in the other's place.
    faces_ = new QStackedWidget;
    faces_->addWidget(desligado);
    faces_->addWidget(ligado);
    return CenterBox::cartao(QString(), {monitor_, faces_});
}

// Copies the controller's state to the widgets and changes nothing in the controller, so it can be
// called after any change, including a failed one.
void PontoImpressaoConfigCadastroPage::refresh() {
    using namespace ponto_impressao_config_cadastro_page;
    const PontoImpressaoConfigStore& s = controller_->pontoImpressaoConfig();
    const PontoImpressaoConfigDto& v = s.valores;
    produtos_->setText(QStringLiteral("Produtos   ›\n") + contagem(controller_->quantidadeProdutosSelecionados()));
    const bool ligada = v.impressaoHabilitada;
    imprimir_->setChecked(ligada);
    for (TextFormFieldWidget* campo : {servidor_, porta_}) campo->setFieldEnabled(ligada);
    bobina_->setHabilitado(ligada);
    fonte_->setChecked(v.aumentarFonteImpressao);
    fonte_->setEnabled(ligada);
    colunas_->mostrar(v.tamanhoBobinaImpressora, v.numeroColunas);
    colunas_->setEnabled(ligada);
    teste_->setEnabled(ligada);

    monitor_->setChecked(v.monitorKdsHabilitado);
    // The face follows the stored link, not the checkbox. A linked point with the monitor switched
    // off still shows the linked face, greyed and with its button disabled, so the link stays
    // visible.
    faces_->setCurrentIndex(s.possuiMonitorKdsVinculado() ? 1 : 0);
    const bool monitor = v.monitorKdsHabilitado;
    vinculado_->setStyleSheet(monitor ? QStringLiteral("QLabel { color: #2e7d32; background: #e8f5e9; border-radius: 8px; }")
                                      : QStringLiteral("QLabel { color: #757b83; background: #eeeeee; border-radius: 8px; }"));
    desvincular_->setEnabled(monitor);
    // Both %1 marks are filled by the single arg() call, giving text and border the same colour.
    // The empty sheet for the disabled case removes that red style again.
    desvincular_->setStyleSheet(monitor ? QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 6px; }")
                                              .arg(AppTheme::error().name())
                                        : QString());
    codigo_->setFieldEnabled(monitor);
    vincular_->setEnabled(monitor);
}

// Opens the selection page with the currently ticked products already in it. Nothing is read back
// when the route closes: the result arrives through onSave, which hands the lines to
// produtosEscolhidos().
QCoro::Task<> PontoImpressaoConfigCadastroPage::selecionarProdutos(QPointer<PontoImpressaoConfigCadastroPage> page) {
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Ponto de impressão");
    dto.subtitulo = QStringLiteral("Selecione os produtos para imprimir nesse ponto.");
    for (const auto& linha : page->controller_->produtos())
        if (linha->selecionado()) dto.produtosSelecionados << linha;
    dto.incluirProdutosCompostos = true;
    // Captures the QPointer and not a bare this, so a save that arrives after this page is gone
    // finds a null pointer and is dropped.
    const ProdutoSelecionarOnSave onSave = [page](ProdutosSelecionar linhas) -> QCoro::Task<> {
        return produtosEscolhidos(page, std::move(linhas));
    };
    // Named before they are awaited: GCC 12 mishandles temporaries of an awaited expression.
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    co_await Modular::instance().pushNamed(rota, argumentos);
}

QCoro::Task<> PontoImpressaoConfigCadastroPage::produtosEscolhidos(QPointer<PontoImpressaoConfigCadastroPage> page,
                                                                   ProdutosSelecionar linhas) {
    if (!page) co_return;
    // This copy keeps the controller alive through the dialog below, so the update at the end
    // works without touching the page.
    std::shared_ptr<PontoImpressaoConfigCadastroController> c = page->controller_;
    ProdutosSelecionar mudadas;
    // Only lines whose tick changed go on. A product that was ticked before and stays so is not
    // asked about or updated again.
    for (const auto& linha : linhas)
        if (linha->modificado()) mudadas << linha;
    QList<ProdutoDto> conflitos;
    for (const ProdutoDto& outro : c->produtosOutroPontoImpressao()) {
        // A conflict needs a changed line that is now ticked and has the same base id as a product
        // of another point. Unticking never conflicts, and products without a base are skipped
        // because they have no id to compare.
        const bool escolhido = std::any_of(mudadas.cbegin(), mudadas.cend(), [&outro](const auto& l) {
            return l->selecionado() && l->produto.base && outro.base && l->produto.base->id == outro.base->id;
        });
        if (escolhido) conflitos << outro;
    }
    if (!conflitos.isEmpty()) {
        const bool substituir = co_await ProdutosCadastradosOutroPontoImpressaoDialog::show(page, conflitos);
        // Leaves before atualizarProdutos(), so a refusal drops the whole selection, including the
        // products that had no conflict. The exception tells the caller that the save did not
        // happen.
        if (!substituir) throw OperationCanceledException();
    }
    c->atualizarProdutos(mudadas);
}

// Repeats the test print until it succeeds, the operator declines to retry or the page is gone.
// The page is tested on every round because it may close while a dialog is open.
QCoro::Task<> PontoImpressaoConfigCadastroPage::imprimirTeste(QPointer<PontoImpressaoConfigCadastroPage> page) {
    std::shared_ptr<PontoImpressaoConfigCadastroController> c = page->controller_;
    for (bool tentar = true; tentar && page;) {
        // C++ does not allow co_await inside a catch block, so the error is kept here and the
        // retry question is asked after it. Being declared inside the loop, it starts empty on
        // each attempt.
        std::exception_ptr falha;
        try {
            const auto imprimir = [c](LoadingDialogController&) { c->imprimirTeste(); };
            co_await LoadingDialog::inProgress(page, QStringLiteral("Imprimindo teste"), imprimir);
        } catch (const std::exception& error) {
            qDebug("Falha no teste do ponto de impressão: %s", error.what());
            falha = std::current_exception();
        }
        if (!falha || !page) co_return;
        tentar = co_await PrinterErrorDialog::askToRetry(page, falha);
    }
}

QCoro::Task<> PontoImpressaoConfigCadastroPage::vincular(QPointer<PontoImpressaoConfigCadastroPage> page) {
    using namespace ponto_impressao_config_cadastro_page;
    // Stops when the page is gone or the monitor is off, since refresh() disables the button in
    // that case.
    if (!page || !page->vincular_->isEnabled()) co_return;
    if (!BaseCentralizadaState::ativada()) {
        const std::optional<bool> ativa = co_await HabilitarBaseDialog::show(page, kMonitor);
        // Only an explicit true goes on: a dialog closed without an answer gives an empty
        // optional, which differs from true just as false does.
        if (ativa != true || !page) co_return;
    }
    std::shared_ptr<PontoImpressaoConfigCadastroController> c = page->controller_;
    // The code is copied before the loading dialog opens, so the work below uses the controller
    // and this text and never the page.
    const QString codigo = page->codigo_->text();
    try {
        const auto vincularCodigo = [c, codigo](LoadingDialogController&) { c->vincularMonitorKds(codigo); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Vinculando %1...").arg(kMonitor), vincularCodigo);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, error);
    }
    // Runs after success and failure alike. After a successful link this is the step that turns
    // the card to its linked face.
    if (page) page->refresh();
}

QCoro::Task<> PontoImpressaoConfigCadastroPage::desvincular(QPointer<PontoImpressaoConfigCadastroPage> page) {
    using namespace ponto_impressao_config_cadastro_page;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESVINCULAR");
    const QString pergunta = QStringLiteral("Deseja desvincular o %1?").arg(kMonitor);
    // Asks first, and a refusal leaves the link as it is. The page is tested again after the
    // answer because it may have closed meanwhile.
    const bool confirmado = co_await ConfirmDialog::confirm(page, QStringLiteral("Desvincular"), pergunta, opcoes);
    if (!confirmado || !page) co_return;
    std::shared_ptr<PontoImpressaoConfigCadastroController> c = page->controller_;
    try {
        const auto desvincularMonitor = [c](LoadingDialogController&) { c->desvincularMonitorKds(); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Desvinculando %1...").arg(kMonitor), desvincularMonitor);
        // Reached only if unlinking did not throw, so the code field that comes back into view is
        // empty. On failure the text stays as it was.
        if (page) page->codigo_->setText(QString());
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, error);
    }
    if (page) page->refresh();
}
