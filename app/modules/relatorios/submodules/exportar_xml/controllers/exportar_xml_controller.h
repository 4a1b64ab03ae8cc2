#pragma once

#include <QCoroTask>
#include <QDate>
#include <memory>
#include <optional>

#include "app/modules/relatorios/submodules/exportar_xml/services/exportar_xml_service.h"
#include "app/shared/stores/observable_store.h"

class QWidget;
struct ShareEnvironment;

// "Exportar XML das notas fiscais": the period the form saved and the export of its archive,
// made on a worker under the waiting dialog, then offered through the share flow.
class ExportarXmlController : public ObservableStore {
    Q_OBJECT
public:
    // `ambiente`: where the archive goes; the process's share environment when null.
    explicit ExportarXmlController(std::shared_ptr<const ExportarXmlService> service, ShareEnvironment* ambiente = nullptr,
                                   QObject* parent = nullptr);

    const std::optional<QDate>& dataInicial() const { return dataInicial_; }
    const std::optional<QDate>& dataFinal() const { return dataFinal_; }
    std::optional<QDate> setDataInicial(const std::optional<QDate>& data);
    std::optional<QDate> setDataFinal(const std::optional<QDate>& data);

    // Fails with "As datas inicial e final devem ser selecionadas." without both dates. When
    // some documents could not go in, the operator reads them under "Atenção" and decides
    // whether the partial archive goes on ("CONTINUAR"). `contexto` is the screen the dialogs
    // stand over.
    QCoro::Task<> exportar(QWidget* contexto);

private:
    std::shared_ptr<const ExportarXmlService> service_;
    ShareEnvironment* ambiente_;
    std::optional<QDate> dataInicial_;
    std::optional<QDate> dataFinal_;
};
