#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The signals of the controllers of the configured tables and tabs (a template cannot declare
// its own), and the checks their ranges share.
class NumerosConfigControllerBase : public IFormController {
    Q_OBJECT
public:
    using IFormController::IFormController;

    // One add or remove covers at most this many numbers: a mistyped digit must not build a
    // billion stores.
    static constexpr qint64 kMaximoNumerosPorFaixa = 10000;

    // Refuses a range that starts below 1, ends before it starts or is too long.
    static void validarFaixa(int inicial, int final_);

    // What the list pages read and do, for tables and tabs alike.
    virtual QList<int> numerosAtivos() const = 0;
    virtual void adicionar(int inicial, int final_) = 0;
    virtual void remover(int inicial, int final_) = 0;
    virtual const std::optional<ConfiguracaoCatalogoDto>& configuracaoCatalogoDto() const = 0;

    // Nothing to ask: the list is saved as a whole, never deleted.
    bool canDelete() const override { return false; }

signals:
    // The list of numbers changed (added, removed, loaded or saved).
    void numerosChanged();
};
