#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/administrativo/paf/controllers/registro_paf_nfce_controller.h"
#include "app/shared/components/dialogs/dialog_route.h"

class QLabel;
class QWidget;

// "Registros do PAF-NFC-e": the period, the stock option and, for the partial stock, the
// products; "GERAR ARQUIVO" delivers the registry file and its wrapper in one zip.
class RegistroPAFNFCeDialog : public DialogRoute {
    Q_OBJECT
public:
    RegistroPAFNFCeDialog(QWidget* context, std::shared_ptr<RegistroPAFNFCeController> controller);

    // Opens the dialog with a fresh controller; ends when it has closed.
    static QCoro::Task<> show(QWidget* context);

    RegistroPAFNFCeController& controller() const { return *controller_; }

private:
    void refresh();

    std::shared_ptr<RegistroPAFNFCeController> controller_;
    QWidget* produtos_;
    QLabel* quantidade_;
};

// "Saídas identificadas pelo CPF/CNPJ do PAF-NFC-e": month, year (the previous month at first)
// and the buyer's CPF/CNPJ (empty for all); "GERAR ARQUIVO" delivers its file and wrapper.
class VendasIdentificadasPeloCpfCnpjPAFNFCeDialog : public DialogRoute {
    Q_OBJECT
public:
    VendasIdentificadasPeloCpfCnpjPAFNFCeDialog(QWidget* context,
                                                std::shared_ptr<VendasIdentificadasPeloCpfCnpjPAFNFCeController> controller,
                                                const QDate& hoje = QDate::currentDate());

    static QCoro::Task<> show(QWidget* context);

    VendasIdentificadasPeloCpfCnpjPAFNFCeController& controller() const { return *controller_; }

private:
    std::shared_ptr<VendasIdentificadasPeloCpfCnpjPAFNFCeController> controller_;
};
