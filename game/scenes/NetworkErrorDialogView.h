// The look of the network error dialog: a filter over the whole screen, the window frame with its
// title plate, the message and the OK, Yes and No buttons, laid out on the 960 x 540 design screen.
#pragma once

namespace tarn {

class NetworkErrorDialog;

void DressNetworkErrorDialog(NetworkErrorDialog& dialog);
// The outing's catch list, hidden by the dialog's tournament windows.
void InstallNetworkErrorDialogLink();

}  // namespace tarn
