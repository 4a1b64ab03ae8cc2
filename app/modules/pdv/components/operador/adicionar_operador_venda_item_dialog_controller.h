#pragma once

#include <QList>
#include <memory>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/stores/observable_store.h"

class IOperadorService;

// The operators a new line of a table or tab may be credited to: the live ones that are not
// supervisors (who only authorise), by name. The counter module keeps one, so the list stays
// between openings and every opening reads it again.
class AdicionarOperadorVendaItemDialogController : public ObservableStore {
    Q_OBJECT
public:
    explicit AdicionarOperadorVendaItemDialogController(std::shared_ptr<IOperadorService> operadorService,
                                                        QObject* parent = nullptr);

    const QList<OperadorDto>& operadores() const { return operadores_; }
    // Reads the list from the database; safe off the screen thread, changes nothing here.
    QList<OperadorDto> buscarOperadoresParaVenda() const;
    void setOperadores(QList<OperadorDto> operadores);

private:
    std::shared_ptr<IOperadorService> operadorService_;
    QList<OperadorDto> operadores_;
};
