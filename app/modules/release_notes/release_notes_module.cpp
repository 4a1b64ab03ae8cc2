/*
 * Registers the controller as a lazily created singleton and serves the history page at the
 * module's root route, handing each new page the controller from the injector.
 */
#include "app/modules/release_notes/release_notes_module.h"

#include "app/modules/release_notes/controllers/release_notes_controller.h"
#include "app/modules/release_notes/pages/release_notes_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ReleaseNotesModule::binds() const { return {Bind::lazySingleton<ReleaseNotesController>()}; }

std::vector<ModuleRoute> ReleaseNotesModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& injector, const RouteArgs&) {
        return new ReleaseNotesPage(injector.get<ReleaseNotesController>());
    })};
}
