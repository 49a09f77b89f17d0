#pragma once
// Transfer > Read from Radio and Transfer > Write to Radio (also the toolbar's Read and Write
// and Ctrl+R, Ctrl+W). Each confirms, sets TransferDir and starts frmClone, which returns at
// once; the transfer then runs while the main window is disabled.

void mnuTransfer_Read_Click();
void mnuTransfer_Write_Click();
