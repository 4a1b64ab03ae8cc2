#pragma once

#include <QObject>
#include <memory>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"

class BaseCentralizadaStore;
class IBaseCentralizadaService;

// The server environment being edited: a working copy of the centralised-base state that is
// stored only when saved.
class AmbienteServidorCloudController : public QObject {
    Q_OBJECT
public:
    explicit AmbienteServidorCloudController(std::shared_ptr<IBaseCentralizadaService> service);

    // Starts the working copy from the application's state.
    void load(const BaseCentralizadaStore& store);
    const BaseCentralizadaDto& registro() const { return registro_; }
    bool redeLocal() const { return registro_.ambienteServidorCloud != EnumAmbienteServidorCloud::nuvem; }
    void setIpServidorLocal(const QString& ip) { registro_.ipServidorLocal = ip; }

    // Stores the environment and the address and gives the application the stored state;
    // a local-network server needs its address ("IP do servidor não informado.").
    void save();

private:
    std::shared_ptr<IBaseCentralizadaService> service_;
    BaseCentralizadaDto registro_;
};
