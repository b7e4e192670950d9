/*
 * Forwards the CashOutLink calls to the single CashOutTaskManager, so a caller that knows only the
 * interface reaches the orders. It keeps no state of its own: each call looks the manager up again
 * and hands its result back unchanged.
 */
#include "cashout/CashOutManagerLink.h"

#include "cashout/CashOutTaskManager.h"

void CashOutManagerLink::Init() {
  CashOutTaskManager::Instance().Init();
}
void CashOutManagerLink::CheckGoldTasks() {
  CashOutTaskManager::Instance().CheckGoldTasks();
}
void CashOutManagerLink::CheckCashTasks() {
  CashOutTaskManager::Instance().CheckCashTasks();
}
void CashOutManagerLink::CheckAmazonTasks() {
  CashOutTaskManager::Instance().CheckAmazonTasks();
}
void CashOutManagerLink::OnAdWatched() {
  CashOutTaskManager::Instance().OnAdWatched();
}
void CashOutManagerLink::OnGemChip() {
  CashOutTaskManager::Instance().OnGemChip();
}
bool CashOutManagerLink::StageOrders() {
  return CashOutTaskManager::Instance().StageOrders();
}

std::optional<int> CashOutManagerLink::NextCashTarget(int cash) const {
  return CashOutTaskManager::Instance().NextCashTarget(cash);
}
