#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/i_entrada_manual_service.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"

// The list of manual entries: loading until the first read ends, then the rows read; an entry
// page tells it of the entries it finished or deleted, so the list is not read again.
class EntradaManualBuscaController : public QObject {
    Q_OBJECT

public:
    explicit EntradaManualBuscaController(std::shared_ptr<IEntradaManualService> service, QObject* parent = nullptr);

    bool loading() const { return loading_; }
    const QList<EntradaSimpleDto>& entradas() const { return entradas_; }

    void setLoading(bool loading);
    // Reads the entries of the period and the supplier; a failure passes on with the rows as
    // they were, no longer loading.
    QCoro::Task<> load(std::optional<QDateTime> dataHoraInicial, std::optional<QDateTime> dataHoraFinal,
                       std::optional<FornecedorDto> fornecedor);
    // The row of the entry it replaced (else its own) takes the entry's values in place; an
    // entry with no row is appended at the end.
    void notifyOnDataChanged(const EntradaStore& entrada, const QString& idEntradaOld);
    void notifyOnDataRemoved(const QString& idEntrada);

    // Every observable by name, one per line.
    QString toString() const;

signals:
    void changed();

private:
    std::shared_ptr<IEntradaManualService> service_;
    bool loading_ = true;
    QList<EntradaSimpleDto> entradas_;
};
