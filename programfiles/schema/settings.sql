-- The settings database: one table Setup with one record of standing choices.
CREATE TABLE Setup (
    PensionCont        DOUBLE,
    EmployerPenCont    DOUBLE,
    EmployeeUIF        DOUBLE,
    EmployerUIF        DOUBLE,
    SkillLevy          DOUBLE,
    ProvCont           DOUBLE,
    EmployerProvCont   DOUBLE,
    UIFLimit           DOUBLE,
    TAIncRate8020      DOUBLE,
    CompCarFBRate8020  DOUBLE,
    CompCarMPYesNo     BOOLEAN
);
-- The 2023 values: UIF 1 % each side, skills levy 1 %, UIF ceiling R17 712 a month,
-- 80 % of a travel allowance taxable, company car benefit at 80 %, no maintenance plan.
INSERT INTO Setup VALUES (0, 0, 1, 1, 1, 0, 0, 17712, 0.8, 0.8, 0);
