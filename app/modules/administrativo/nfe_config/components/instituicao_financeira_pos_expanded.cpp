#include "app/modules/administrativo/nfe_config/components/instituicao_financeira_pos_expanded.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/instituicao_financeira/components/adicionar_instituicao_financeira_dialog.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"

namespace instituicao_financeira_pos_expanded {

QLabel* negrito(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setObjectName(texto);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

QCheckBox* caixa(const QString& texto) {
    auto* box = new QCheckBox(texto);
    box->setObjectName(texto);
    return box;
}

}  // namespace instituicao_financeira_pos_expanded

InstituicaoFinanceiraPOSExpanded::InstituicaoFinanceiraPOSExpanded(std::shared_ptr<NfeConfigController> controller,
                                                                   QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)) {
    using namespace instituicao_financeira_pos_expanded;
    setObjectName(QStringLiteral("InstituicaoFinanceiraPOSExpanded"));
    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::cardMachine(24, QColor(0x61, 0x61, 0x61));
    options.title = QStringLiteral("Informações POS");
    options.initiallyExpanded = true;
    options.key = QStringLiteral("Informações POS");
    tile_ = new ExpansionTileDefault(options);
    habilitado_ = new MenuItemHabilitadoWidget;
    habilitado_->setObjectName(QStringLiteral("Informações POS habilitado"));
    tile_->setTitleTrailing(habilitado_);

    auto* aviso = new QLabel(
        QStringLiteral("Este recurso solicitará o preenchimento das informações de POS ao finalizar a venda."));
    aviso->setWordWrap(true);
    aviso->setProperty("role", QStringLiteral("small"));
    tile_->addChild(aviso);
    habilitar_ = caixa(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Informações POS Habilitar"));
    connect(habilitar_, &QCheckBox::clicked, this, [c = controller_](bool valor) {
        c->setFormChanged(true);
        c->nfeConfigStore().setInformacoesPosHabilitado(valor);
    });
    tile_->addChild(habilitar_);
    tile_->addChild(negrito(QStringLiteral("Campos obrigatórios:")));
    instituicaoObrigatoria_ = caixa(QStringLiteral("Instituição financeira"));
    bandeiraObrigatoria_ = caixa(QStringLiteral("Bandeira do cartão"));
    autorizacaoObrigatoria_ = caixa(QStringLiteral("Número de autorização"));
    const auto escrever = [c = controller_](void (NfeConfigStore::*setter)(std::optional<bool>)) {
        return [c, setter](bool valor) {
            c->setFormChanged(true);
            (c->nfeConfigStore().*setter)(valor);
        };
    };
    connect(instituicaoObrigatoria_, &QCheckBox::clicked, this,
            escrever(&NfeConfigStore::setObrigatorioInformarInstituicaoFinanceira));
    connect(bandeiraObrigatoria_, &QCheckBox::clicked, this, escrever(&NfeConfigStore::setObrigatorioInformarBandeiraCartao));
    connect(autorizacaoObrigatoria_, &QCheckBox::clicked, this,
            escrever(&NfeConfigStore::setObrigatorioInformarNumeroAutorizacao));
    for (QCheckBox* box : {instituicaoObrigatoria_, bandeiraObrigatoria_, autorizacaoObrigatoria_}) tile_->addChild(box);
    tile_->addChild(negrito(QStringLiteral("Instituições financeiras:")));
    auto* linhas = new QWidget;
    linhasLayout_ = new QVBoxLayout(linhas);
    linhasLayout_->setContentsMargins(0, 0, 0, 0);
    linhasLayout_->setSpacing(4);
    tile_->addChild(linhas);
    ButtonWidgetOptions botao;
    botao.iconWidget = AppIcons::add(20, Qt::white);
    botao.key = QStringLiteral("Adicionar instituição financeira");
    adicionar_ = new ButtonWidget([this] { adicionar(); }, QStringLiteral("Adicionar instituição financeira"), botao);
    tile_->addChild(adicionar_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tile_);
    connect(controller_.get(), &NfeConfigController::instituicoesFinanceirasChanged, this,
            &InstituicaoFinanceiraPOSExpanded::rebuildRows);
    connect(&controller_->nfeConfigStore(), &ObservableStore::changed, this, &InstituicaoFinanceiraPOSExpanded::refresh);
    rebuildRows();
}

void InstituicaoFinanceiraPOSExpanded::refresh() {
    const NfeConfigStore& store = controller_->nfeConfigStore();
    const bool emissao = store.isNfcHabilitada().value_or(false);
    const bool pos = store.informacoesPosHabilitado();
    habilitado_->setVisible(emissao && pos);
    tile_->setToggleEnabled(emissao);
    if (!emissao) tile_->setExpanded(true);
    habilitar_->setChecked(pos);
    habilitar_->setEnabled(emissao);
    instituicaoObrigatoria_->setChecked(store.obrigatorioInformarInstituicaoFinanceira().value_or(false));
    bandeiraObrigatoria_->setChecked(store.obrigatorioInformarBandeiraCartao().value_or(false));
    autorizacaoObrigatoria_->setChecked(store.obrigatorioInformarNumeroAutorizacao().value_or(false));
    for (QCheckBox* box : {instituicaoObrigatoria_, bandeiraObrigatoria_, autorizacaoObrigatoria_})
        box->setEnabled(emissao && pos);
    adicionar_->setEnabled(emissao);
}

void InstituicaoFinanceiraPOSExpanded::rebuildRows() {
    while (QLayoutItem* item = linhasLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const std::shared_ptr<InstituicaoFinanceiraStore>& listada : controller_->instituicoesFinanceiras()) {
        auto* linha = new QToolButton;
        linha->setObjectName(QStringLiteral("Instituição ") + listada->nome());
        linha->setAutoRaise(true);
        linha->setCursor(Qt::PointingHandCursor);
        linha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        linha->setMinimumHeight(56);
        linha->setStyleSheet(QStringLiteral("QToolButton { background: #eeeeee; border: none; border-radius: 4px; }"));
        auto* row = new QHBoxLayout(linha);
        row->setContentsMargins(16, 4, 8, 4);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(2);
        auto* nome = new QLabel(listada->nome());
        nome->setStyleSheet(QStringLiteral("font-weight: 600;"));
        auto* cnpj = new QLabel(listada->cnpj());
        cnpj->setProperty("role", QStringLiteral("small"));
        textos->addWidget(nome);
        textos->addWidget(cnpj);
        row->addLayout(textos, 1);
        if (listada->padrao()) {
            auto* padrao = new QLabel(QStringLiteral("Padrão"));
            padrao->setObjectName(QStringLiteral("Padrão ") + listada->nome());
            padrao->setStyleSheet(QStringLiteral(
                "background: #2e7d32; color: white; border-radius: 10px; padding: 2px 10px; font-weight: 600;"));
            row->addWidget(padrao);
        }
        for (QLabel* label : linha->findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* excluir = new QToolButton;
        excluir->setObjectName(QStringLiteral("Excluir ") + listada->nome());
        excluir->setToolTip(QStringLiteral("Excluir"));
        excluir->setAutoRaise(true);
        excluir->setIcon(QIcon(AppIcons::remove(22, QColor(0xd3, 0x2f, 0x2f))));
        excluir->setCursor(Qt::PointingHandCursor);
        row->addWidget(excluir);
        connect(linha, &QToolButton::clicked, this, [this, listada] { editar(listada); });
        connect(excluir, &QToolButton::clicked, this, [this, listada] { remover(listada); });
        linhasLayout_->addWidget(linha);
    }
    refresh();
}

QCoro::Task<> InstituicaoFinanceiraPOSExpanded::adicionar() {
    QPointer<InstituicaoFinanceiraPOSExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    try {
        const std::shared_ptr<InstituicaoFinanceiraStore> nova =
            co_await AdicionarInstituicaoFinanceiraDialog::show(this, nullptr, controller->instituicoesFinanceiras());
        if (self && nova) controller->adicionarInstituicaoFinanceira(nova);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> InstituicaoFinanceiraPOSExpanded::editar(std::shared_ptr<InstituicaoFinanceiraStore> listada) {
    QPointer<InstituicaoFinanceiraPOSExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    try {
        // A copy, so that cancelling leaves the row as it was.
        const std::shared_ptr<InstituicaoFinanceiraStore> editada =
            co_await AdicionarInstituicaoFinanceiraDialog::show(this, listada->clone(), controller->instituicoesFinanceiras());
        if (self && editada) controller->alterarInstituicaoFinanceira(*editada);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> InstituicaoFinanceiraPOSExpanded::remover(std::shared_ptr<InstituicaoFinanceiraStore> listada) {
    QPointer<InstituicaoFinanceiraPOSExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado =
        co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Excluir instituição financeira?"), opcoes);
    if (!self || !confirmado) co_return;
    try {
        controller->removerInstituicaoFinanceira(listada);
    } catch (...) {
        ErrorDialog::show(self, std::current_exception());
    }
}
