/*
 * Shows the authorized CPF/CNPJ as an expandable list with an add button, an empty-list label and
 * one row per entry. The controller owns the list: adding, editing and removing go through it, and
 * its change signal makes rebuildRows draw all the rows anew. A change in the settings store only
 * runs refresh, which applies the emission switch to the existing rows and the add button.
 */
#include "app/modules/administrativo/nfe_config/components/autorizacao_obter_xml_expanded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/modules/administrativo/autorizacao_obter_xml/components/autorizacao_obter_xml_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "pkg_utils/extensions/string_extension.h"

namespace autorizacao_obter_xml_expanded {

// Eleven characters left after the mask is removed make a CPF; any other length is labelled CNPJ.
// The value itself is shown as it came: "123.456.789-01" gives "CPF: 123.456.789-01".
QString tituloDaLinha(const QString& cpfCnpj) {
    return (StringExtension::removerMaskCpfCnpj(cpfCnpj).size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ")) +
           QStringLiteral(": ") + cpfCnpj;
}

ExpansionTileDefaultOptions secaoAutorizados() {
    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::person(24, QColor(0x61, 0x61, 0x61));
    options.title = QStringLiteral("CPF/CNPJ autorizado a obter o XML");
    options.initiallyExpanded = true;
    options.leftBorderWidth = 2;
    options.leftBorderColor = QColor(0x9e, 0x9e, 0x9e);
    options.key = QStringLiteral("CPF/CNPJ autorizado a obter o XML");
    return options;
}

}  // namespace autorizacao_obter_xml_expanded

AutorizacaoObterXmlExpanded::AutorizacaoObterXmlExpanded(std::shared_ptr<NfeConfigController> controller, QWidget* parent)
    : ListaEditavelExpanded(std::move(controller), autorizacao_obter_xml_expanded::secaoAutorizados(),
                            {.altura = 48,
                             .espacamento = 1,
                             .folhaDeEstilo = QStringLiteral("QToolButton { background: #e0e0e0; border: none; }")},
                            parent) {
    setObjectName(QStringLiteral("AutorizacaoObterXmlExpanded"));
    adicionar_ = criarBotaoAdicionar(QStringLiteral("CPF/CNPJ autorizado"), [this] { adicionar(); });
    tile()->addChild(adicionar_);
    vazio_ = new QLabel(QStringLiteral("Nenhum CPF/CNPJ autorizado."));
    vazio_->setObjectName(QStringLiteral("Nenhum CPF/CNPJ autorizado."));
    vazio_->setProperty("role", QStringLiteral("small"));
    tile()->addChild(vazio_);
    tile()->addChild(linhas());
    connect(controller_.get(), &NfeConfigController::instituicoesAutorizadasChanged, this,
            &AutorizacaoObterXmlExpanded::rebuildRows);
    connect(&controller_->nfeConfigStore(), &ObservableStore::changed, this, &AutorizacaoObterXmlExpanded::refresh);
    // Must come last: it uses vazio_ and, through refresh, adicionar_, and neither pointer has a
    // value before the lines above set it.
    rebuildRows();
}

void AutorizacaoObterXmlExpanded::refresh() {
    // A switch that was never set counts as off.
    aplicarEmissao(controller_->nfeConfigStore().isNfcHabilitada().value_or(false), adicionar_);
}

void AutorizacaoObterXmlExpanded::rebuildRows() {
    limparLinhas();
    const NfeConfigController::AutorizacaoStores& lista = controller_->instituicoesAutorizadas();
    // Either the label or the row area is visible, never both.
    vazio_->setVisible(lista.isEmpty());
    linhas()->setVisible(!lista.isEmpty());
    for (const std::shared_ptr<AutorizacaoObterXmlStore>& listada : lista) {
        const auto titulo = [texto = autorizacao_obter_xml_expanded::tituloDaLinha(listada->cpfCnpj())](QHBoxLayout* row) {
            row->addWidget(new QLabel(texto), 1);
        };
        // The handlers hold the entry by shared pointer, so it outlives a list change that happens
        // while its dialog is open.
        adicionarLinha(QStringLiteral("Autorizado ") + listada->cpfCnpj(), listada->cpfCnpj(), titulo,
                       [this, listada] { editar(listada); }, [this, listada] { remover(listada); });
    }
    // The rows were just created and don't know the emission switch yet, so it is applied again
    // after each rebuild.
    refresh();
}

QCoro::Task<> AutorizacaoObterXmlExpanded::adicionar() {
    // This copy keeps the controller alive while the dialog is open, and the saving step uses it
    // without touching the widget.
    const std::shared_ptr<NfeConfigController> controller = controller_;
    // The null entry makes the dialog start a new one instead of editing.
    return editarEntrada<AutorizacaoObterXmlStore>(
        [this, controller] { return AutorizacaoObterXmlDialog::show(this, nullptr, controller->instituicoesAutorizadas()); },
        [controller](std::shared_ptr<AutorizacaoObterXmlStore> nova) { controller->adicionarCpfCnpjAutorizadoObterXml(nova); });
}

QCoro::Task<> AutorizacaoObterXmlExpanded::editar(std::shared_ptr<AutorizacaoObterXmlStore> listada) {
    const std::shared_ptr<NfeConfigController> controller = controller_;
    // A copy, so that cancelling leaves the line as it was.
    return editarEntrada<AutorizacaoObterXmlStore>(
        [this, controller, listada] {
            return AutorizacaoObterXmlDialog::show(this, listada->clone(), controller->instituicoesAutorizadas());
        },
        [controller](std::shared_ptr<AutorizacaoObterXmlStore> editada) {
            // The line may have been removed while its dialog was open: it comes back as new.
            bool listadaAinda = false;
            // Matched by id, not by pointer, because the edited entry is a clone and never the
            // same object as the one in the list.
            for (const std::shared_ptr<AutorizacaoObterXmlStore>& store : controller->instituicoesAutorizadas())
                listadaAinda = listadaAinda || store->base().id == editada->base().id;
            if (listadaAinda)
                controller->alterarCpfCnpjAutorizadoObterXml(*editada);
            else
                controller->adicionarCpfCnpjAutorizadoObterXml(editada);
        });
}

QCoro::Task<> AutorizacaoObterXmlExpanded::remover(std::shared_ptr<AutorizacaoObterXmlStore> listada) {
    const std::shared_ptr<NfeConfigController> controller = controller_;
    // The removal is passed as a callback that holds both the controller and the entry, so it
    // needs nothing from this widget.
    return confirmarRemocao(QStringLiteral("Excluir CPF/CNPJ autorizado?"),
                              [controller, listada] { controller->removerCpfCnpjAutorizadoObterXml(listada); });
}
