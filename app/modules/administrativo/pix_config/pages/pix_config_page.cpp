/*
 * Builds the static PIX settings form and keeps it in step with its controller. State flows one
 * way: a click or choice calls a controller setter, the setter emits changed(), and refresh()
 * copies switches, notes and enabled states back into the widgets. Texts go the other way, from
 * the fields to the store through their onSaved callbacks, and are filled from the store in
 * onLoaded. Turning a channel on first passes through a warning when the digital account's PIX
 * already takes that channel.
 */
#include "app/modules/administrativo/pix_config/pages/pix_config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"

namespace pix_config_page {

// The text doubles as the object name, so rewording a note also changes the name it can be found
// by.
QLabel* notaVermelha(const QString& texto) {
    auto* nota = new QLabel(texto);
    nota->setObjectName(texto);
    nota->setFont(AppTheme::current().font(12));
    nota->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    nota->setContentsMargins(26, 0, 0, 0);
    return nota;
}

QCheckBox* chave(const QString& titulo, const QPixmap& icone) {
    auto* caixa = new QCheckBox(titulo);
    caixa->setObjectName(titulo);
    caixa->setIcon(QIcon(icone));
    caixa->setFont(AppTheme::current().font(15, QFont::Medium));
    return caixa;
}

}  // namespace pix_config_page

PixConfigPage::PixConfigPage(std::shared_ptr<PixConfigController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace pix_config_page;
    setObjectName(QStringLiteral("PixConfigPage"));
    // The callbacks below capture this raw pointer. The page's shared controller_ is what keeps it
    // valid, so they must not outlive the page.
    PixConfigController* c = controller_.get();

    auto* linha = new QLabel(
        QStringLiteral("Quando habilitado, o sistema apresentará o QR Code da chave Pix na finalização da compra."));
    linha->setWordWrap(true);
    caixa_ = chave(QStringLiteral("Caixa"), AppIcons::shoppingBag(20, AppTheme::onSurface()));
    caixaNota_ = notaVermelha(QStringLiteral("Habilitado no Pix PDV."));
    catalogo_ = chave(QStringLiteral("Catálogo Online"),
                      AppIcons::store(24, AppTheme::current().colors().primary));
    catalogoNota_ = notaVermelha(QStringLiteral("Habilitado na Conta Digital."));
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    // clicked fires for the operator's action but not for setChecked(), so refresh() can set the
    // boxes without starting these coroutines again. The returned task is dropped and the
    // coroutine carries on by itself.
    connect(caixa_, &QCheckBox::clicked, this, [this](bool marcado) { mudarCaixa(marcado); });
    connect(catalogo_, &QCheckBox::clicked, this, [this](bool marcado) { mudarCatalogo(marcado); });

    auto* aviso = new InfoWidget(
        QStringLiteral("A confirmação de pagamento deve ser feita por ferramenta própria da sua instituição financeira."));
    tipoChave_ = ChavePixFormFieldWidget::tipoChaveCombo();
    auto* tipoLabel = new QLabel(QStringLiteral("Tipo de chave"));
    // activated is emitted for a choice made by the operator, not for the setCurrentIndex() call
    // in refresh().
    connect(tipoChave_, QOverload<int>::of(&QComboBox::activated), this, [this, c](int indice) {
        const auto tipo = static_cast<EnumTipoChave>(tipoChave_->itemData(indice).toInt());
        // Picking the kind already in use must stop here, because setTipoChave() empties the
        // stored key even when the kind is the same.
        if (tipo == c->tipoChave()) return;
        c->setTipoChave(tipo);
        // Comes after setTipoChave(), since rebuildChave() reads the kind from the controller and
        // would otherwise build the field for the old one.
        rebuildChave(QString());
    });
    auto* chaveArea = new QWidget;
    chaveHost_ = new QVBoxLayout(chaveArea);
    chaveHost_->setContentsMargins(0, 0, 0, 0);

    const auto marcarAlteracao = [c](const QString&) { c->setFormChanged(true); };
    TextFormFieldOptions titular;
    titular.label = QStringLiteral("Nome do beneficiário");
    titular.key = titular.label;
    titular.onChanged = marcarAlteracao;
    titular.onSaved = [c](const QString& texto) { c->pixConfigStore().setTitular(texto); };
    // The switches are read each time the validator runs, so the field becomes required or
    // optional without being rebuilt.
    titular.validator = [c](const QString& texto) {
        return c->enabled() ? InputValidator::required(texto) : QString();
    };
    titular_ = new TextFormFieldWidget(titular);
    // The copy keeps the holder's onChanged and validator. Label, key and onSaved must be
    // replaced, or the city would be saved as the holder.
    TextFormFieldOptions cidade = titular;
    cidade.label = QStringLiteral("Cidade do beneficiário");
    cidade.key = cidade.label;
    cidade.onSaved = [c](const QString& texto) { c->pixConfigStore().setCidade(texto); };
    cidade_ = new TextFormFieldWidget(cidade);
    // Starts from fresh options rather than a copy, so this field has no validator and may stay
    // blank.
    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Informação adicional");
    descricao.key = descricao.label;
    descricao.onChanged = marcarAlteracao;
    descricao.onSaved = [c](const QString& texto) { c->pixConfigStore().setDescricao(texto); };
    descricao_ = new TextFormFieldWidget(descricao);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("PixConfigScaffold");
    options.saveMessage = QStringLiteral("Salvando configuração do pix...");
    // Texts are set here and not in refresh(), which runs on every changed() and would overwrite
    // what the operator has typed but not yet saved.
    options.onLoaded = [this, c] {
        titular_->setText(c->pixConfigStore().titular());
        cidade_->setText(c->pixConfigStore().cidade());
        descricao_->setText(c->pixConfigStore().descricao());
        rebuildChave(c->pixConfigStore().chavePix());
        refresh();
    };
    scaffold_ = new ScaffoldForm(
        QStringLiteral("Pix"), controller_,
        {CenterBox::cartao(QStringLiteral("QR Code Pix"), {linha, caixa_, caixaNota_, divisor, catalogo_, catalogoNota_}),
         CenterBox::cartao(QString(), {aviso, tipoLabel, tipoChave_, chaveArea, titular_, cidade_, descricao_})},
        options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &PixConfigController::changed, this, &PixConfigPage::refresh);
    // Gives the form a key field and a consistent state before anything is loaded; onLoaded later
    // repeats both steps with the stored values.
    rebuildChave(QString());
    refresh();
}

// Puts a new key field in place of the current one, for the kind and enabled state the controller
// holds at that moment. chave_ must take the returned pointer, because refresh() goes on using it.
void PixConfigPage::rebuildChave(const QString& texto) {
    PixConfigController* c = controller_.get();
    ChavePixFormFieldWidget::Options opcoes;
    opcoes.tipo = c->tipoChave();
    opcoes.initialText = texto;
    opcoes.enabled = c->enabled();
    opcoes.onChanged = [c](const QString&) { c->setFormChanged(true); };
    opcoes.onSaved = [c](const QString& chave) { c->pixConfigStore().setChavePix(chave); };
    chave_ = ChavePixFormFieldWidget::substituir(chaveHost_, chave_, std::move(opcoes));
}

void PixConfigPage::refresh() {
    const PixConfigController& c = *controller_;
    caixa_->setChecked(c.pixConfigStore().caixaHabilitado());
    catalogo_->setChecked(c.pixConfigStore().catalogoHabilitado());
    caixaNota_->setVisible(c.pixPdvCaixaHabilitado());
    catalogoNota_->setVisible(c.contaDigitalConfigStore().pixHabilitado());
    const bool ligado = c.enabled();
    // The item is looked up by the kind's number kept as item data, so the order of the list does
    // not matter here.
    tipoChave_->setCurrentIndex(tipoChave_->findData(static_cast<int>(c.tipoChave())));
    tipoChave_->setEnabled(ligado);
    if (chave_) chave_->setFieldEnabled(ligado);
    // Switched off, the holder and city take any text; on, the QR code's limits hold.
    for (auto [campo, limite] : {std::pair{titular_, PixConfigRepositoryLocal::kMaxTitular},
                                 std::pair{cidade_, PixConfigRepositoryLocal::kMaxCidade}}) {
        campo->setFieldEnabled(ligado);
        campo->setRequired(ligado);
        // QLineEdit cuts text that exceeds a new maximum, so switching a channel on shortens a
        // longer holder or city to limite. 32767 is QLineEdit's own default.
        campo->lineEdit()->setMaxLength(ligado ? int(limite) : 32767);
    }
    descricao_->setFieldEnabled(ligado);
}

// Asks whether to open the page where the conflicting setting is changed, and runs acao on a yes.
// The parameters are taken by value because the coroutine still needs them after its first
// suspension, when a caller's temporaries could be gone.
QCoro::Task<> PixConfigPage::avisoContaDigital(QString mensagem, QString botao, std::function<QCoro::Task<>()> acao) {
    QPointer<PixConfigPage> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = botao;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.titleIcon = QIcon(AppIcons::warningRounded(24, AppTheme::current().colors().primary));
    opcoes.width = 500;
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(this, QStringLiteral("Atenção"), mensagem, opcoes);
    const bool ir = co_await std::move(pergunta);
    // The page may have been destroyed while the dialog was open, so self is tested before
    // anything else is used.
    if (!self || !ir) co_return;
    // Started, not awaited: the switch is judged as soon as the warning has closed.
    [](QPointer<PixConfigPage> page, std::function<QCoro::Task<>()> acao) -> QCoro::Task<> {
        // No one awaits this inner coroutine, so a failure has to be caught and shown here. The
        // lambda captures nothing and gets its data as parameters, which live in the coroutine
        // frame; captures would vanish with the temporary lambda at the first suspension.
        try {
            QCoro::Task<> tarefa = acao();
            co_await std::move(tarefa);
        } catch (...) {
            if (page) ErrorDialog::show(page, std::current_exception());
        }
    }(self, std::move(acao));
}

QCoro::Task<> PixConfigPage::mudarCaixa(bool valor) {
    QPointer<PixConfigPage> self(this);
    PixConfigController* c = controller_.get();
    // Only switching on can conflict. Switching off goes straight to the setter.
    if (valor && c->pixPdvCaixaHabilitado()) {
        // The click has already ticked the box, so this puts it back to the stored value while the
        // warning is open.
        refresh();
        QCoro::Task<> aviso = avisoContaDigital(
            QStringLiteral("Para utilizar o Pix sem confirmação automática no Caixa, você deve antes desabilitar o "
                           "pagamento por Pix na configuração do Pix PDV."),
            QStringLiteral("CONFIGURAR PIX PDV"), [c] { return c->goToConfigPixPdv(); });
        co_await std::move(aviso);
        // The opened page is not waited for, so the conflict normally still stands here, the
        // switch stays off and the operator ticks it again after coming back. self must be tested
        // first, since c may have gone with the page.
        if (!self || c->pixPdvCaixaHabilitado()) co_return;
    }
    c->setCaixaHabilitado(valor);
}

QCoro::Task<> PixConfigPage::mudarCatalogo(bool valor) {
    QPointer<PixConfigPage> self(this);
    PixConfigController* c = controller_.get();
    // Follows the same steps as mudarCaixa(), but the conflict is the digital account's general
    // PIX switch, not the one for the counter.
    if (valor && c->contaDigitalConfigStore().pixHabilitado()) {
        refresh();
        QCoro::Task<> aviso = avisoContaDigital(
            QStringLiteral("Para utilizar o Pix sem confirmação automática no Catálogo Online, você deve antes "
                           "desabilitar o pagamento por Pix através da Conta Digital."),
            QStringLiteral("CONFIGURAR CONTA DIGITAL"), [c] { return c->goToConfigContaDigital(); });
        co_await std::move(aviso);
        if (!self || c->contaDigitalConfigStore().pixHabilitado()) co_return;
    }
    // The setter emits changed(), and the refresh() that follows ticks the box again and enables
    // the fields.
    c->setCatalogoHabilitado(valor);
}
