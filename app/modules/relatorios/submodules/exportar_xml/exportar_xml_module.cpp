/*
 * Wires the export together: a controller created on first use, over a service with the injector's
 * two local repositories, and the page that the route builds around that controller.
 */
#include "app/modules/relatorios/submodules/exportar_xml/exportar_xml_module.h"

#include "app/modules/relatorios/submodules/exportar_xml/pages/exportar_xml_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ExportarXmlModule::binds() const {
    return {Bind::lazySingleton<ExportarXmlController>([](Injector& i) {
        return std::make_shared<ExportarXmlController>(std::make_shared<ExportarXmlService>(
            i.get<NotaFiscalRepositoryLocal>(), i.get<NotaFiscalInutilizacaoRepositoryLocal>()));
    })};
}

std::vector<ModuleRoute> ExportarXmlModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ExportarXmlPage(i.get<ExportarXmlController>());
    })};
}
