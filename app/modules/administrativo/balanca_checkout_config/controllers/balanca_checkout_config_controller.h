#pragma once

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/modules/administrativo/balanca_checkout_config/services/balanca_checkout_config_service.h"
#include "app/modules/administrativo/balanca_checkout_config/stores/balanca_checkout_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class SerialPlugin;

// "Balança checkout": the device's scale settings read into the store, the choice lists of its
// drop-downs, a communication test on the values shown, and the one row saved back (never
// deleted).
class BalancaCheckoutConfigController : public IFormController {
    Q_OBJECT
public:
    using LerPeso = std::function<QCoro::Task<double>(BalancaConfig)>;
    BalancaCheckoutConfigController(std::shared_ptr<IBalancaCheckoutConfigService> service, SerialPlugin& serial,
                                    LerPeso lerPeso);

    BalancaCheckoutConfigStore& store() const { return *store_; }
    const QStringList& portasDisponiveis() const { return portas_; }
    const QList<int>& baudRatesDisponiveis() const { return baudRates_; }
    const QList<int>& bitsDisponiveis() const { return bits_; }

    // Off the user-interface thread: the stored row (or a new device's defaults) and the lists.
    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

    // The system's ports, then the store's port when it is not among them, so a port saved
    // earlier stays selectable while it is unplugged.
    void carregarPortasSeriais();
    void carregarBaudRates();
    void carregarBits();
    // A port typed by hand, kept as typed (device paths are case-sensitive here); blank changes
    // nothing. Answers whether it was taken.
    bool informarPortaDeComunicacao(const QString& porta);

    // Reads the scale with the values on the screen, saved or not. A missing value throws its
    // message at the call, before any port is touched; the reading's failures come with the task.
    QCoro::Task<double> testarComunicacao();
    static QString textoTesteRealizado(double peso);

signals:
    void storeChanged();
    void listasChanged();

private:
    std::shared_ptr<IBalancaCheckoutConfigService> service_;
    SerialPlugin& serial_;
    LerPeso lerPeso_;
    std::shared_ptr<BalancaCheckoutConfigStore> store_;
    QStringList portas_;
    QList<int> baudRates_;
    QList<int> bits_;
};
