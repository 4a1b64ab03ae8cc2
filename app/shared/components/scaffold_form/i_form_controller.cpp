/*
 * Publishes changes of the loading state.
 */
#include "app/shared/components/scaffold_form/i_form_controller.h"

void IFormController::setIsLoading(bool isLoading) {
    // Exchanging in one step lets only one of two threads setting the same value emit the signal.
    if (isLoading_.exchange(isLoading) == isLoading) return;
    emit isLoadingChanged(isLoading);
}
