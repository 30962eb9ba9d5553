// Key tables of the POS records (keys in order, with their JSON kinds: i integer, r real,
// t text, b truth value, d date-time text), for checking what the demo server sends.
const table = (spec) => spec.trim().split(/\s+/).map((pair) => {
  const [key, kind] = pair.split(':');
  return { key, kind };
});

export const shapes = {
  MenuGroup: table(`menuGroupId:i name:t name1:t name2:t name3:t hideName:b position:i groupImage:t
    fontColor:i buttonColor:i inactive:b editTime:d storeId:i reserved1:t`),
  MenuItem: table(`menuItemId:i menuClassId:i menuGroupId:i name:t name1:t name2:t name3:t hideName:b
    menuItemType:i menuSubItemParentId:i menuSubItemName:t menuSubItemOtherName:t position:i barcode:t
    cost:r price:r noTax:b tax1:b tax2:b tax3:b tax4:b description:t description1:t description2:t
    description3:t hideInKiosk:b chefRecomm:b outOfStock:b notDiscountable:b hasRequiredModifier:b
    menuImage:t largeMenuImage:t fontColor:i buttonColor:i printer1:b printer2:b printer3:b printer4:b
    printer5:b printer6:b inactive:b editTime:d storeId:i reserved1:t reserved2:t printer7:b printer8:b
    printer9:b printer10:b printer11:b printer12:b isDelete:b`),
  MenuModifier: table(`menuModifierId:i name:t name1:t name2:t name3:t price:r modifierImage:t hideName:b
    fontColor:i buttonColor:i inactive:b editTime:d storeId:i reserved1:t reserved2:t`),
  MenuItemRequiredModifier: table(`requiredModifierId:i menuItemId:i menuModifierId:i requiredLevel:i
    isLoopLevel:b position:i editTime:d storeId:i reserved1:t`),
  BestSeller: table('bestSellerGroupID:i menuItemID:i position:i storeID:i'),
  BestSellerGroup: table('bestSellerGroupId:i name:t storeId:i'),
  TableGroup: table(`tableGroupId:i name:t position:i fontColor:i buttonColor:i backgroundColor:i
    backgroundImage:t inactive:b editTime:d storeId:i reserved1:t`),
  TableMaster: table(`tableMasterId:i tableGroupId:i name:t position:i description:t fontColor:i
    buttonColor:i buttonWidth:i buttonHeight:i totalSeats:i isNotAvailable:b status:i statusTime:d
    lock:b exclusiveLock:i requestBill:b callStaff:b inactive:b editTime:d storeId:i reserved1:t
    reserved2:t`),
  Employee: table(`employeeId:i firstName:t lastName:t accessCode:t isAdministrator:b address:t phone:t
    mobile:t description:t fromTime:d toTime:d inactive:b editTime:d storeId:i reserved1:t barcode:t
    otherCode1:t otherCode2:t wageRate:r wageBasis:i ba:t`),
};

const discountOrSurcharge = (name, employeeKey) => [
  `${name}Id:i`, `${name}Name:t`, `${name}Amount:r`, `${name}Basis:i`,
  ...[1, 2, 3, 4].map((n) => `${name}TaxRate${n}:r`), `${name}AmountApplied:r`,
  ...[1, 2, 3, 4].map((n) => `${name}Tax${n}AmountApplied:r`), `${employeeKey}:i`, `${name}Time:d`,
];

shapes.OrderMaster = table([
  'orderId:i openOrderTime:d openEmployeeId:i storeId:i posid:i orderType:i tableTag:t customerId:i',
  ...discountOrSurcharge('discount', 'discountEmployeeId'),
  ...discountOrSurcharge('surcharge', 'surchargeEmployee'),
  'orderStatus:i totalEntryAmount:r totalEntryTax1Amount:r totalEntryTax2Amount:r totalEntryTax3Amount:r',
  'totalEntryTax4Amount:r isTaxExemption:b taxExemptionEmployee:i taxExemptionTime:d isSettleOrder:b',
  'lastSettleEmployee:i lastSettleTime:d lastEditTime:d lastEditEmployeeId:i isPrinted:b printedTime:d',
  'printCount:i totalPaidAmount:r totalRoundedAmount:r isVoid:b voidReason:t orderNumber:i tableId:i',
  'taid:i tastatus:i customerCount:i reserved1:t reserved2:t transactionRef:t customerName:t',
  'beforeMileage:r useMileage:r addMileage:r afterMileage:r',
].join(' '));

const printers = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i)
  .map((n) => `isPrinter${n}Printed:b printer${n}PrintedTime:d`);
const slots = (fn) => Array.from({ length: 20 }, (_, i) => fn(i + 1));

shapes.OrderEntry = table([
  'orderEntryId:i orderId:i storeId:i posid:i openOrderTime:d openEmployeeId:i menuItemId:i',
  'menuItemName:t menuItemPrice:r menuItemCost:r menuItemTaxRate1:r menuItemTaxRate2:r',
  'menuItemTaxRate3:r menuItemTaxRate4:r menuItemAutoPriceId:i menuItemAutoPriceApplied:r quantity:r',
  'discountId:i discountName:t discountAmount:r discountBasis:i discountAmountApplied:r',
  'discountTax1AmountApplied:r discountTax2AmountApplied:r discountTax3AmountApplied:r',
  'discountTax4AmountApplied:r discountEmployeeId:i discountTime:d',
  ...printers(1, 7),
  'note:t isMenuItemServer:b menuItemAmount:r menuTax1Amount:r menuTax2Amount:r menuTax3Amount:r',
  'menuTax4Amount:r orderEntryStatus:i isNoKitchen:b isVoid:b voidReason:t',
  ...slots((n) => `mod${n}Id:i mod${n}Name:t mod${n}Cost:r`),
  'lastEditTime:d lastEditEmployeeId:i isMenuNameChanged:b isMenuPriceChanged:b price:r amount:r',
  'isServed:b servedTime:d reserved1:t menuItemName1:t reserved2:t reserved3:t',
  ...printers(8, 13),
  ...slots((n) => `mod${n}Name1:t`),
].join(' '));

const kindOk = {
  i: (v) => Number.isInteger(v),
  r: (v) => typeof v === 'number',
  t: (v) => typeof v === 'string',
  d: (v) => typeof v === 'string',
  b: (v) => typeof v === 'boolean',
};

// Problems of one record against its table: keys missing, out of order, extra, or of a wrong kind.
export function shapeProblems(recordName, record) {
  const spec = shapes[recordName];
  const problems = [];
  const keys = Object.keys(record);
  const expected = spec.map((s) => s.key);
  if (keys.join(',') !== expected.join(',')) {
    const missing = expected.filter((k) => !(k in record));
    const extra = keys.filter((k) => !expected.includes(k));
    problems.push(`${recordName} keys differ: missing [${missing}] extra [${extra}]`);
  }
  for (const { key, kind } of spec) {
    const value = record[key];
    if (value !== null && value !== undefined && !kindOk[kind](value))
      problems.push(`${recordName}.${key} should be ${kind}, got ${JSON.stringify(value).slice(0, 40)}`);
  }
  return problems;
}
