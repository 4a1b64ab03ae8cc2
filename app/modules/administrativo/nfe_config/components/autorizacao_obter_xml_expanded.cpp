#include "app/modules/administrativo/nfe_config/components/autorizacao_obter_xml_expanded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/autorizacao_obter_xml/components/autorizacao_obter_xml_dialog.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "pkg_utils/extensions/string_extension.h"

namespace autorizacao_obter_xml_expanded {

QString tituloDaLinha(const QString& cpfCnpj) {
    return (StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ")) +
           QStringLiteral(": ") + cpfCnpj;
}

}  // namespace autorizacao_obter_xml_expanded

AutorizacaoObterXmlExpanded::AutorizacaoObterXmlExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("AutorizacaoObterXmlExpanded"));
    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::person(24, QColor(0x61, 0x61, 0x61));
    options.title = QStringLiteral("CPF/CNPJ autorizado a obter o XML");
    options.initiallyExpanded = true;
    options.leftBorderWidth = 2;
    options.leftBorderColor = QColor(0x9e, 0x9e, 0x9e);
    options.key = QStringLiteral("CPF/CNPJ autorizado a obter o XML");
    tile_ = new ExpansionTileDefault(options);

    ButtonWidgetOptions botao;
    botao.iconWidget = AppIcons::add(20, Qt::white);
    botao.key = QStringLiteral("CPF/CNPJ autorizado");
    adicionar_ = new ButtonWidget([this] { adicionar(); }, QStringLiteral("CPF/CNPJ autorizado"), botao);
    tile_->addChild(adicionar_);
    vazio_ = new QLabel(QStringLiteral("Nenhum CPF/CNPJ autorizado."));
    vazio_->setObjectName(QStringLiteral("Nenhum CPF/CNPJ autorizado."));
    vazio_->setProperty("role", QStringLiteral("small"));
    tile_->addChild(vazio_);
    linhas_ = new QWidget;
    linhasLayout_ = new QVBoxLayout(linhas_);
    linhasLayout_->setContentsMargins(0, 0, 0, 0);
    linhasLayout_->setSpacing(1);
    tile_->addChild(linhas_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tile_);
    connect(controller_.get(), &NfeConfigController::instituicoesAutorizadasChanged, this,
            &AutorizacaoObterXmlExpanded::rebuildRows);
    connect(&controller_->nfeConfigStore(), &ObservableStore::changed, this, &AutorizacaoObterXmlExpanded::refresh);
    rebuildRows();
}

void AutorizacaoObterXmlExpanded::refresh() {
    const bool emissao = controller_->nfeConfigStore().isNfcHabilitada().value_or(false);
    adicionar_->setEnabled(emissao);
    if (!emissao) tile_->setExpanded(true);
    tile_->setToggleEnabled(emissao);
}

void AutorizacaoObterXmlExpanded::rebuildRows() {
    while (QLayoutItem* item = linhasLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const NfeConfigController::AutorizacaoStores& lista = controller_->instituicoesAutorizadas();
    vazio_->setVisible(lista.isEmpty());
    linhas_->setVisible(!lista.isEmpty());
    for (const std::shared_ptr<AutorizacaoObterXmlStore>& listada : lista) {
        auto* linha = new QToolButton;
        linha->setObjectName(QStringLiteral("Autorizado ") + listada->cpfCnpj());
        linha->setAutoRaise(true);
        linha->setCursor(Qt::PointingHandCursor);
        linha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        linha->setMinimumHeight(48);
        linha->setStyleSheet(QStringLiteral("QToolButton { background: #e0e0e0; border: none; }"));
        auto* row = new QHBoxLayout(linha);
        row->setContentsMargins(16, 4, 8, 4);
        auto* titulo = new QLabel(autorizacao_obter_xml_expanded::tituloDaLinha(listada->cpfCnpj()));
        titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(titulo, 1);
        auto* excluir = new QToolButton;
        excluir->setObjectName(QStringLiteral("Excluir ") + listada->cpfCnpj());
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

QCoro::Task<> AutorizacaoObterXmlExpanded::adicionar() {
    QPointer<AutorizacaoObterXmlExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    try {
        const std::shared_ptr<AutorizacaoObterXmlStore> nova =
            co_await AutorizacaoObterXmlDialog::show(this, nullptr, controller->instituicoesAutorizadas());
        if (self && nova) controller->adicionarCpfCnpjAutorizadoObterXml(nova);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> AutorizacaoObterXmlExpanded::editar(std::shared_ptr<AutorizacaoObterXmlStore> listada) {
    QPointer<AutorizacaoObterXmlExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    try {
        // A copy, so that cancelling leaves the line as it was.
        const std::shared_ptr<AutorizacaoObterXmlStore> editada =
            co_await AutorizacaoObterXmlDialog::show(this, listada->clone(), controller->instituicoesAutorizadas());
        if (!self || !editada) co_return;
        bool listadaAinda = false;
        for (const std::shared_ptr<AutorizacaoObterXmlStore>& store : controller->instituicoesAutorizadas())
            listadaAinda = listadaAinda || store->base().id == editada->base().id;
        if (listadaAinda)
            controller->alterarCpfCnpjAutorizadoObterXml(*editada);
        else
            controller->adicionarCpfCnpjAutorizadoObterXml(editada);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> AutorizacaoObterXmlExpanded::remover(std::shared_ptr<AutorizacaoObterXmlStore> listada) {
    QPointer<AutorizacaoObterXmlExpanded> self(this);
    const std::shared_ptr<NfeConfigController> controller = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado =
        co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Excluir CPF/CNPJ autorizado?"), opcoes);
    if (!self || !confirmado) co_return;
    try {
        controller->removerCpfCnpjAutorizadoObterXml(listada);
    } catch (...) {
        ErrorDialog::show(self, std::current_exception());
    }
}
