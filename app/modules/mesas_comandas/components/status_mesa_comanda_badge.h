#pragma once

#include <QLabel>

#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"

// A table's or tab's status as a small rounded badge in the status's colour with its label
// ("Ocupada", "Em Fechamento"), placed beside the title of the screens serving it.
class StatusMesaComandaBadge : public QLabel {
    Q_OBJECT
public:
    explicit StatusMesaComandaBadge(EnumStatusMesaComanda status, QWidget* parent = nullptr);

    void setStatus(EnumStatusMesaComanda status);
    EnumStatusMesaComanda status() const { return status_; }

private:
    EnumStatusMesaComanda status_;
};
