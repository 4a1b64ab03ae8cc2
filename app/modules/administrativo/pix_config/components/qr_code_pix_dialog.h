#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/pix_config/components/qr_code_pix_widget.h"
#include "app/modules/administrativo/pix_config/controllers/pix_config_controller.h"
#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "pkg_utils/utils/pix_data_payload.h"

class QWidget;

// "Pix": one static QR code per amount, page by page ("ANTERIOR" F8, "PRÓXIMO" F9, "CONFIRMAR"
// F10 on the last page), for the operator to confirm by hand that the customer paid. The page
// shown is the PIX settings controller's `pageActive`, and a change of page slides over 300 ms.
// Its keys count from 400 ms after it opens, so the key that finished the sale does not confirm
// it too.
class QrCodePixDialog {
public:
    // True once the last page was confirmed; none when cancelled (a tap outside does not close
    // it). `identificador` goes into each code as its transaction identifier.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, PixConfigController& paginas, PixConfigDto config,
                                                 QList<double> valores, QString identificador,
                                                 QrCodePixWidget::Imprimir imprimir);

    // How long a change of page slides.
    static constexpr int kDeslizeMs = 300;

    // What one page's code carries: the key cleaned for its type, the amount, the holder and
    // city, the description and the identifier.
    static PixDataPayload payload(const PixConfigDto& config, double valor, const QString& identificador);
};
