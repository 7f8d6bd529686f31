#include "cli/CliMain.h"

#include "cli/CompCarCommand.h"
#include "cli/EchoText.h"
#include "cli/FinanceCommands.h"
#include "cli/PackageCommand.h"
#include "cli/PayeCommand.h"
#include "cli/TaxCommand.h"
#include "cli/TravelCommand.h"
#include "cli/UsageError.h"

#include <exception>

const char* cliUsage() {
    return R"(trelvan-calc: the 2023 tax calculations of Trelvan from the command line.

  trelvan-calc tax --income X [--age N] [--pdf FILE [--report-db FILE]]
      Income tax of an annual taxable income (ZovorAzi) as one JSON object.

  trelvan-calc paye --period annual|monthly|fortnightly|weekly|daily [inputs]
      One pay-period tax check as one JSON object of its inputs and results.
      Inputs (amounts in rand for the period; 0 when not given):
        --age N --salary X --employer-medical X --employee-medical X
        --employer-fund X --employee-fund X --commissions X --bonus X
        --travel-allowance X --beneficiaries N
        annual:  --beneficiaries-by-month N,N,...  (12 counts, March first, or one count)
        annual, monthly:  --start dd/mm/yyyy --end dd/mm/yyyy
            (default 01/03/2022-28/02/2023 annual, 01/03/2022-31/03/2022 monthly)
        fortnightly, weekly:  --normal-days N --period-days N  (default 14/14, 7/7)
      Standing choices (default: the Setup record of Settings.db beside the program, or
      --settings FILE; else the 2023 figures 1, 1, 1, 17712, 0.8):
        --employee-uif % --employer-uif % --skills-levy % --uif-limit R --travel-inclusion F
      --pdf FILE [--language en|af] [--name TEXT]   print the check to a PDF file
      --report-db FILE   with --pdf: the report data database to write the print record to
                         (default: Crysprin.db beside the program)

  trelvan-calc paye --csv FILE [--out FILE] [--period P] [inputs]
      Runs every row of a CSV file: a header row of input names (the option names without
      dashes, e.g. salary,employer-medical,start), one case a row; an empty cell takes the
      option's value. Writes each row with the results appended and an error column.

  trelvan-calc package --direction grossup|forward --period annual|monthly [inputs]
      One salary package as one JSON object of its results: the gross-up finds the gross
      salary that leaves the net required (--net); forward works a total package (--net)
      down to take-home pay. Inputs (rand for the period; 0 when not given):
        --age N --net X --car-value X --employer-car-cost X --travel-allowance X
        --employee-medical X --employer-medical X --other-fringe X
        --beneficiaries N  (beneficiary-months when annual, beneficiaries when monthly)
        --employee-fund X --employer-fund X  (used while the fund percentage is 0)
        --medical-deductions X  (gross-up only)
        --other-expense DESCRIPTION=AMOUNT  (up to four times)
      Standing choices (default: the Setup record of Settings.db or --settings FILE; else
      the 2023 figures; the gross-up windows' 27.5 % rule does not apply to these):
        --employee-fund-percent % --employer-fund-percent % --employee-uif %
        --employer-uif % --skills-levy % --uif-limit R --travel-inclusion F --car-rate F
        --maintenance-plan yes|no
      --pdf FILE [--name TEXT] [--report-db FILE]   print the package to a PDF file
      A package that stops with a message (fringe benefits above the net required, a net
      no salary reaches) exits 2 with the message on stderr.

  trelvan-calc package --csv FILE [--out FILE] [inputs]
      Runs every row of a CSV file of packages (a header row of the option names without
      dashes, e.g. direction,period,net,other-expense); each row is written back with the
      results appended and an error column.

Output files (--pdf, --out) are written whole or not at all, and never over the program's
own databases or the input. When Settings.db cannot be used (missing, locked, damaged) a
line on stderr says so and the 2023 values are used, as the windows do.

  trelvan-calc loan --solve repayment|principal|period|rate --principal R --period N
                    --rate % --repayment R [--pdf FILE [--report-db FILE]]
      One Calculate of the loan calculator in that mode (the solved figure's input is
      ignored). A period search with no whole number of months exits 2.
  trelvan-calc amortise --principal R --period N --rate % [--repayment R]
                        --schedule monthly|annual [--csv-out FILE] [--pdf FILE]
      The amortisation schedule as rows {row, capital, interest, balance}; --csv-out writes
      them as CSV. The repayment defaults to the one the loan needs. A refused schedule exits 2.
  trelvan-calc buster --principal R --period N --rate % --extra R [--pdf FILE]
      Loan buster: what an extra payment every month saves.
  trelvan-calc compare --amount R --rate % [--pdf FILE]
      Loan comparison: the repayment and totals over 5, 10, ... 30 years.
  trelvan-calc inflation --cost R --years N --rate % [--pdf FILE]
      Inflation projection; a future cost too large to display exits 2.
  trelvan-calc daily-balance --capital R --start dd/mm/yyyy --end dd/mm/yyyy --rate %
                             [--pdf FILE]
      Simple interest on the actual days between two dates, 365 to the year.

  trelvan-calc travel [--record-kept yes|no] [inputs] [--pdf FILE [--name TEXT]]
      The claim against a car (travel) allowance as the Car Allowance window works it out:
      deemed cost per km (--record-kept no, the default) or actual costs (yes).
      Inputs (whole numbers; 0 when not given): --car-name TEXT --vehicle-value R
        --allowance R --closing-km N --opening-km N --business-km N
        --start dd/mm/yyyy --end dd/mm/yyyy  (default 01/03/2022-28/02/2023)
        --fuel yes|no --maintenance yes|no  (default yes)
        actual costs: --fuel-oil R --repairs R --insurance R --other-expenses R
                      --wear-and-tear R --lease R  (wear and tear or lease, not both)
  trelvan-calc compcar --cars FILE.csv --actual-3802 R [--auto-split yes|no] [--pdf FILE]
      Full use of company cars, one car a CSV row; the header names the fields
      (CCRegNumber, CCMake, CCModel, YearOfManfact, CCPrice, MaintIncluded, BussMilage,
      CCStartDate, CCEndDate, EndMileage, StartMileage, TotalDistance, BusDistance,
      ActualExpEmployee, SARSTable, FuelReimbEmployer, EmpPaidInsurance, EmpPaidLicence,
      EmpPaidMaintenance, FB3802ThisCar); flags 0/1, dates dd/mm/yyyy. Prints every car's
      figures and the totals; the code 3802 split is on from two cars unless --auto-split no.

Exit status: 0 done; 1 an output (the PDF, the --out file, the standard output) could not
be written; 2 a bad option or value, or a check that refused its inputs (its message goes
to stderr).
)";
}

int runCli(const std::vector<std::string>& arguments, const CliEnvironment& environment) {
    try {
        if (arguments.empty()) {
            std::fputs(cliUsage(), environment.err);
            return 2;
        }
        const std::string& command = arguments.front();
        const std::vector<std::string> options(arguments.begin() + 1, arguments.end());
        if (command == "--help" || command == "-h" || command == "help") {
            std::fputs(cliUsage(), environment.out);
            return 0;
        }
        if (command == "tax")
            return runTaxCommand(options, environment);
        if (command == "paye")
            return runPayeCommand(options, environment);
        if (command == "package")
            return runPackageCommand(options, environment);
        if (command == "loan")
            return runLoanCommand(options, environment);
        if (command == "amortise")
            return runAmortiseCommand(options, environment);
        if (command == "buster")
            return runBusterCommand(options, environment);
        if (command == "compare")
            return runCompareCommand(options, environment);
        if (command == "inflation")
            return runInflationCommand(options, environment);
        if (command == "daily-balance")
            return runDailyBalanceCommand(options, environment);
        if (command == "travel")
            return runTravelCommand(options, environment);
        if (command == "compcar")
            return runCompCarCommand(options, environment);
        throw UsageError("unknown command " + EchoText::quoted(command) +
                         " (tax, paye, package, loan, amortise, buster, compare, inflation, "
                         "daily-balance, travel or compcar; see --help)");
    } catch (const std::exception& error) {
        // A usage error, or anything else that stopped the command: one line, exit 2.
        std::fprintf(environment.err, "trelvan-calc: %s\n",
                     EchoText::oneLine(error.what()).c_str());
        return 2;
    }
}
