#pragma once

#include <QFrame>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"

// The line telling how this device's sync with the centralised base goes: "Sincronização"
// with "Sincronizado", or "Erro ao sincronizar" when the base is active and reported an error.
// A tap opens "Status da Sincronização" with the error, or the reassurance that the device's
// operations are being synchronised, and the last sync time when known.
class StatusSincronizacaoCaixa : public QFrame {
    Q_OBJECT
public:
    explicit StatusSincronizacaoCaixa(BaseCentralizadaDto base, QWidget* parent = nullptr);

    bool falhou() const;
    // The dialog's text.
    QString mensagem() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BaseCentralizadaDto base_;
};
