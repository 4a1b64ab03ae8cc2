#pragma once

#include <optional>

#include "app/shared/stores/observable_store.h"

// A number a listing narrows by (a document's series or number); none while the field is empty.
class FiltroNumericoController : public ObservableStore {
    Q_OBJECT
public:
    using ObservableStore::ObservableStore;

    const std::optional<double>& valor() const { return valor_; }
    void setValor(const std::optional<double>& valor) { set(valor_, valor); }

    QString toString() const {
        return QStringLiteral("valor: ") + (valor_ ? QString::number(*valor_) : QStringLiteral("null"));
    }

private:
    std::optional<double> valor_;
};
